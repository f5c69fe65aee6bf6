// The events a year of `corvane-cli days` rows holds, found by an independent
// ephemeris library in one process: sunrise, sunset and transit, the three
// twilights, moonrise, moonset, both meridian crossings and the phase, for
// each local day. Usage: node js_year.js YEAR LAT LON ZONE_HOURS
// (astronomy-engine must be resolvable, e.g. NODE_PATH=DIR/node_modules).
const Astronomy = require('astronomy-engine');

const [year, lat, lon, zone] = process.argv.slice(2).map(Number);
const observer = new Astronomy.Observer(lat, lon, 0);
// Local "HH:MM" of a search result (an AstroTime, or an event holding one).
const time = (found) => {
    if (!found) return '-';
    const at = found.time ? found.time.date : found.date;
    return new Date(at.getTime() + zone * 3600e3).toISOString().substring(11, 16);
};
let rows = 0;
// Each local midnight of the year, as UT.
for (let day = new Date(Date.UTC(year, 0, 1) - zone * 3600e3); ; day = new Date(day.getTime() + 86400e3)) {
    const local = new Date(day.getTime() + zone * 3600e3);
    if (local.getUTCFullYear() > year) break;
    const start = Astronomy.MakeTime(day);
    const row = [local.toISOString().substring(0, 10)];
    for (const body of [Astronomy.Body.Sun, Astronomy.Body.Moon]) {
        row.push(time(Astronomy.SearchRiseSet(body, observer, +1, start, 1)));
        row.push(time(Astronomy.SearchRiseSet(body, observer, -1, start, 1)));
        row.push(time(Astronomy.SearchHourAngle(body, observer, 0, start)));
    }
    row.push(time(Astronomy.SearchHourAngle(Astronomy.Body.Moon, observer, 12, start)));
    for (const altitude of [-6, -12, -18]) {
        row.push(time(Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, +1, start, 1, altitude)));
        row.push(time(Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, -1, start, 1, altitude)));
    }
    row.push(Astronomy.MoonPhase(Astronomy.MakeTime(new Date(day.getTime() + 12 * 3600e3))).toFixed(1));
    if (row.length === 15) ++rows;
}
console.log(`${rows} days`);
