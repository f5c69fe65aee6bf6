// Writes the tide stations of an installed @neaps/tide-database package as
// JSON on standard output, with only the fields the generator reads.
// Usage: node export_stations.mjs PACKAGE_FOLDER
import { pathToFileURL } from "node:url";
import path from "node:path";

const folder = process.argv[2];
if (!folder) {
  console.error("usage: node export_stations.mjs PACKAGE_FOLDER");
  process.exit(2);
}
const module = await import(pathToFileURL(path.join(folder, "dist", "node", "index.js")).href);
const manifest = await import(pathToFileURL(path.join(folder, "package.json")).href, { with: { type: "json" } });

const stations = module.stations
  .filter((s) => s.kind === "tide")
  .map((s) => ({
    id: s.id,
    name: s.name,
    latitude: s.latitude,
    longitude: s.longitude,
    locality: s.locality ?? "",
    region: s.region ?? "",
    country: s.country ?? "",
    country_code: s.country_code ?? "",
    timezone: s.timezone ?? "",
    type: s.type,
    source: s.source?.name ?? "",
    license: s.license ?? {},
    quality: s.quality ? { accepted: s.quality.accepted, score: s.quality.score } : null,
    chart_datum: s.chart_datum ?? "",
    datums: s.datums ?? {},
    offsets: s.offsets ?? null,
    harmonic_constituents: s.type === "reference" ? s.harmonic_constituents : [],
  }));
process.stdout.write(JSON.stringify({ version: manifest.default.version, stations }));
