// Predicts with @neaps/tide-predictor, an independent harmonic predictor,
// at stations of an installed @neaps/tide-database, for the checker.
// Usage: node predict_neaps.mjs DATABASE_FOLDER PREDICTOR_FOLDER < requests
// where requests is JSON [[station id, "YYYY-MM-DD"], ...]; writes JSON, per
// request, the levels every 10 minutes of the UTC day (145 values, metres
// above the datum corvane-tide uses) and the high and low waters from two
// hours before the day to two hours after it as [ISO time, level, "H"|"L"].
import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import path from "node:path";

const [databaseFolder, predictorFolder] = process.argv.slice(2);
if (!databaseFolder || !predictorFolder) {
  console.error("usage: node predict_neaps.mjs DATABASE_FOLDER PREDICTOR_FOLDER < requests");
  process.exit(2);
}
const database = await import(pathToFileURL(path.join(databaseFolder, "dist", "node", "index.js")).href);
const predictor = await import(pathToFileURL(path.join(predictorFolder, "dist", "index.js")).href);
const byId = new Map(database.stations.map((s) => [s.id, s]));

// Kartverket's own analyses name standard constituents with "_KV" (its
// seasonal SA_KV is the largest); the predictor does not know those names
// and would drop the terms, while corvane-tide predicts with them as the
// standard constituents. Renamed here, so that both predict from the same
// terms.
function withStandardNames(station) {
  if (!station.harmonic_constituents) return station;
  const harmonic_constituents = station.harmonic_constituents.map((h) => {
    const standard = h.name.toUpperCase().endsWith("_KV") ? h.name.slice(0, -3) : h.name;
    return standard in predictor.constituents ? { ...h, name: standard } : h;
  });
  return { ...station, harmonic_constituents };
}

// Chart datum only where mean sea level is given on it too, as the
// generator refers heights.
function datumOf(station) {
  const datums = station.datums ?? {};
  const chart = station.chart_datum;
  return chart && chart in datums && "MSL" in datums ? chart : null;
}

const hour = 3600 * 1000;
const answers = JSON.parse(readFileSync(0, "utf8")).map(([id, day]) => {
  const station = predictor.useStation(withStandardNames(byId.get(id)));
  const start = new Date(`${day}T00:00:00Z`);
  const datum = datumOf(station);
  const levels = station
    .getTimelinePrediction({ start, end: new Date(start.getTime() + 24 * hour), timeFidelity: 600, datum })
    .timeline.map((point) => point.level);
  const extremes = station
    .getExtremesPrediction({ start: new Date(start.getTime() - 2 * hour), end: new Date(start.getTime() + 26 * hour), datum })
    .extremes.map((e) => [e.time.toISOString(), e.level, e.high ? "H" : "L"]);
  return { levels, extremes };
});
process.stdout.write(JSON.stringify(answers));
