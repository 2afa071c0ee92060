// Lighthouse's default mobile run (a mid-range phone on slow 4G, the CPU slowed 4x) against the
// web build served as a host would (scripts/web/serve.py): prints the scores and the main
// timings, and leaves the full reports beside the build.
// Usage: node audit.mjs [SITE_DIR] [REPORT_DIR]   (defaults build/web/site, build/web/lighthouse)
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../../..');
const site = path.resolve(process.argv[2] || path.join(root, 'build/web/site'));
const reports = path.resolve(process.argv[3] || path.join(site, '..', 'lighthouse'));

const server = spawn('python3', [path.join(root, 'scripts/web/serve.py'), site, '0'], {stdio: ['ignore', 'pipe', 'ignore']});
const address = await new Promise((resolve, reject) => {
  server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
  server.stdout.on('data', (chunk) => {
    const m = /(http:\/\/[^ ]+\/)/.exec(String(chunk));
    if (m) resolve(m[1]);
  });
});

let chrome;
try {
  chrome = await chromeLauncher.launch({
    chromePath: process.env.CHROMIUM || '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
  });
  const result = await lighthouse(`${address}index.html`, {port: chrome.port, output: ['html', 'json'], logLevel: 'error'});
  fs.mkdirSync(reports, {recursive: true});
  fs.writeFileSync(path.join(reports, 'report.html'), result.report[0]);
  fs.writeFileSync(path.join(reports, 'report.json'), result.report[1]);
  const {categories, audits} = result.lhr;
  const score = (c) => (categories[c].score === null ? 'n/a' : Math.round(categories[c].score * 100));
  console.log(`performance     ${score('performance')}`);
  console.log(`accessibility   ${score('accessibility')}`);
  console.log(`best practices  ${score('best-practices')}`);
  for (const id of ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'speed-index',
                    'cumulative-layout-shift']) {
    console.log(`${audits[id].title.toLowerCase().padEnd(26)} ${audits[id].displayValue}`);
  }
  // What cost points, so a lower figure says why.
  for (const c of ['performance', 'accessibility', 'best-practices']) {
    const missed = categories[c].auditRefs.filter((r) => r.weight > 0 && audits[r.id].score !== null && audits[r.id].score < 1);
    for (const r of missed) console.log(`  ${c}: ${audits[r.id].title} (${Math.round(audits[r.id].score * 100)})`);
  }
  console.log(`reports in ${reports}`);
} finally {
  if (chrome) await chrome.kill();
  server.kill();
}
