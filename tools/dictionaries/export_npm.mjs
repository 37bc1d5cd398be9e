// Dumps the word data of the npm packages the dictionary build reads into one JSON file,
// so the Python side needs no JavaScript parsing. Usage: node export_npm.mjs NPM_DIR OUT.json
import { createRequire } from 'node:module';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [npmDir, outFile] = process.argv.slice(2);
const require = createRequire(path.join(path.resolve(npmDir), 'package.json'));
const zxcvbn = { en: 'en', de: 'de', es: 'es-es', fr: 'fr', it: 'it', nl: 'nl-be', pl: 'pl', pt: 'pt-br' };
const naughty = { en: 'en', de: 'de', es: 'es', fr: 'fr', it: 'it', nl: 'nl', pl: 'pl', pt: 'pt', se: 'sv' };
const cuss = { en: 'index.js', es: 'es.js', fr: 'fr.js', it: 'it.js', pt: 'pt.js' };

const out = {};
for (const lang of Object.keys(naughty)) {
  const entry = { common: [], firstnames: [], naughty: [], cuss: {} };
  if (zxcvbn[lang]) {
    const dict = require(`@zxcvbn-ts/language-${zxcvbn[lang]}`).dictionary;
    for (const [key, words] of Object.entries(dict)) {
      // Only the spoken-frequency list and first names: the packages' other lists have other licences.
      if (/^commonWords/.test(key)) entry.common = words;
      else if (/irstnames/.test(key)) entry.firstnames.push(...words);
    }
  }
  entry.naughty = require(`naughty-words/${naughty[lang]}.json`);
  if (cuss[lang]) {
    const file = path.join(path.resolve(npmDir), 'node_modules', 'cuss', cuss[lang]);
    const mod = await import(pathToFileURL(file).href);
    entry.cuss = Object.values(mod)[0];
  }
  out[lang] = entry;
}
writeFileSync(outFile, JSON.stringify(out));
