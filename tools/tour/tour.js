'use strict';

// Walks the client through its screens and writes the pictures with what is wrong on each.
// Each run is one client start against the emulator (scripts/run): the default scenario plays
// docs/tour.json, docs/tour-scenarios.json adds runs with a scenario, client flags and a play of
// their own. A screenshot step's picture goes to OUT/<run>/NN-<file>; the lines of the run go
// to OUT/<run>/log.txt; OUT/index.html shows every picture in order with its step and findings,
// OUT/findings.txt lists the findings as docs/tour-known.txt does.
//
// A finding is a failed step or a run that did not end with 0, an Error line (but the ones a
// run's "errorsExpected" starts: the failure of its scenario, which the client logs as such), or a
// "Layout:" line (a raw text key, a text that overflows its box, a graphic cut by the screen's edge, a
// covered button). With --check the tour fails on any finding that docs/tour-known.txt does not
// list ("<run>: <kind>: <path>", one per line): the known ones are faults still to mend. A run
// with a new finding is run once more and only what it shows again counts, so a picture taken
// while a bar still slides in on a loaded machine does not fail the check; a real fault shows
// both times.
//
// --shard K/N takes every N-th run from the K-th (1 to N), so that the suite can run the tour
// as N tests side by side; a shard writes index-K.html and findings-K.txt.
//
// A run ends when its play does. Give a run "--run-seconds" only where the client would end
// it sooner: a "--buy" run otherwise ends with its purchase, before the play's later steps.

const fs = require('node:fs');
const path = require('node:path');
const { spawn } = require('node:child_process');

const root = path.join(__dirname, '..', '..');
const args = process.argv.slice(2);
const check = args.includes('--check');
const out = path.resolve(process.env.TOUR_OUT || path.join(root, 'build', 'tour'));
const parallel = Number(process.env.TOUR_JOBS || 3);
const shard = shardOf(args);

function shardOf(list) {
    const at = list.indexOf('--shard');
    if (at < 0) return null;
    const match = /^(\d+)\/(\d+)$/.exec(list[at + 1] || '');
    const [index, count] = match ? [Number(match[1]), Number(match[2])] : [0, 0];
    if (!(count >= 1 && index >= 1 && index <= count)) {
        console.error(`tour: --shard wants K/N with 1 <= K <= N, not "${list[at + 1] || ''}"`);
        process.exit(2);
    }
    return { index, count };
}

function readJson(file) {
    return JSON.parse(fs.readFileSync(path.join(root, file), 'utf8'));
}

function runs() {
    const list = [{ name: 'lobby', scenario: 'default', args: [], play: readJson('docs/tour.json') }];
    for (const run of readJson('docs/tour-scenarios.json')) {
        list.push({ scenario: 'default', args: [], ...run });
    }
    return shard ? list.filter((_, i) => i % shard.count === shard.index - 1) : list;
}

// The play with each screenshot numbered into the run's folder.
function placedPlay(run, dir) {
    let shot = 0;
    return run.play.map((step) => {
        if (!('screenshot' in step)) return step;
        shot += 1;
        const file = `${String(shot).padStart(2, '0')}-${path.basename(step.screenshot)}`;
        return { ...step, screenshot: path.join(dir, file) };
    });
}

function start(run) {
    const dir = path.join(out, run.name);
    fs.rmSync(dir, { recursive: true, force: true });
    fs.mkdirSync(dir, { recursive: true });
    const playFile = path.join(dir, 'play.json');
    fs.writeFileSync(playFile, JSON.stringify(placedPlay(run, dir), null, 1));
    const env = { ...process.env, SCENARIO: run.scenario, RUN_DATA: path.join(dir, 'data') };
    return new Promise((resolve) => {
        const child = spawn('bash', [path.join(root, 'scripts', 'run'), '--play', playFile, ...run.args], {
            cwd: root,
            env,
            stdio: ['ignore', 'pipe', 'pipe'],
        });
        const chunks = [];
        child.stdout.on('data', (c) => chunks.push(c));
        child.stderr.on('data', (c) => chunks.push(c));
        child.on('close', (code) => {
            const log = Buffer.concat(chunks).toString();
            fs.writeFileSync(path.join(dir, 'log.txt'), log);
            fs.rmSync(path.join(dir, 'data'), { recursive: true, force: true });
            resolve({ run, dir, code, log });
        });
    });
}

// The pictures of a run in order, each with its step and the findings written after it.
function read({ run, dir, code, log }) {
    const shots = [];
    const findings = [];
    let current = null;
    for (const line of log.split('\n')) {
        const step = line.match(/\[player\] Step (\d+): (\{"screenshot".*\})$/);
        if (step) {
            current = { file: path.basename(JSON.parse(step[2]).screenshot), step: Number(step[1]), findings: [] };
            shots.push(current);
            continue;
        }
        const layout = line.match(/Layout: ([^:]+): (.*?) \((.*)\)$/);
        const failed = line.match(/\[player\] (Step \d+ failed: .*)$/);
        const error = line.match(/^Error: (.*)$/);
        let finding = null;
        if (layout) finding = { key: `${run.name}: ${layout[1]}: ${layout[2]}`, text: `${layout[1]}: ${layout[2]} (${layout[3]})` };
        else if (failed) finding = { key: `${run.name}: ${failed[1]}`, text: failed[1] };
        else if (error && !(run.errorsExpected || []).some((e) => error[1].startsWith(e))) finding = { key: `${run.name}: Error: ${error[1]}`, text: `Error: ${error[1]}` };
        if (!finding) continue;
        findings.push(finding);
        if (current && layout) current.findings.push(finding);
    }
    if (code !== 0) findings.push({ key: `${run.name}: exit code ${code}`, text: `the run ended with exit code ${code}` });
    return { run, dir, code, shots, findings };
}

function escape(text) {
    return text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
}

function page(results) {
    const body = results.map(({ run, shots, findings }) => {
        const pictures = shots.map((shot) => `<figure><img src="${escape(`${run.name}/${shot.file}`)}" width="640">
<figcaption>Step ${shot.step}: ${escape(shot.file)}${shot.findings.map((f) => `<br><code>${escape(f.text)}</code>`).join('')}</figcaption></figure>`);
        const other = findings.filter((f) => !shots.some((s) => s.findings.includes(f)));
        return `<h2>${escape(run.name)} <small>(scenario ${escape(run.scenario)}${run.args.length ? `, ${escape(run.args.join(' '))}` : ''})</small></h2>
${other.map((f) => `<p><code>${escape(f.text)}</code></p>`).join('\n')}
${pictures.join('\n')}`;
    });
    return `<!doctype html><meta charset="utf-8"><title>Client tour</title>
<style>body{font-family:sans-serif;background:#222;color:#eee}figure{display:inline-block;margin:8px;vertical-align:top;max-width:640px}code{color:#fc6}</style>
<h1>Client tour</h1>
${body.join('\n')}
`;
}

async function runAll(list) {
    const queue = [...list];
    const results = [];
    const workers = Array.from({ length: Math.min(parallel, queue.length) }, async () => {
        while (queue.length) {
            const run = queue.shift();
            const started = Date.now();
            results.push(read(await start(run)));
            process.stdout.write(`tour: ${run.name} done in ${((Date.now() - started) / 1000).toFixed(1)} s\n`);
        }
    });
    await Promise.all(workers);
    const order = list.map((r) => r.name);
    return results.sort((a, b) => order.indexOf(a.run.name) - order.indexOf(b.run.name));
}

async function main() {
    fs.mkdirSync(out, { recursive: true });
    const list = runs();
    const results = await runAll(list);
    const suffix = shard ? `-${shard.index}` : '';
    fs.writeFileSync(path.join(out, `index${suffix}.html`), page(results));
    // A shard answers only for the known findings of its own runs.
    const ours = (key) => list.some((run) => key.startsWith(`${run.name}: `));
    const known = new Set(fs.readFileSync(path.join(root, 'docs', 'tour-known.txt'), 'utf8')
        .split('\n').map((l) => l.trim()).filter((l) => l && !l.startsWith('#') && ours(l)));
    const all = results.flatMap((r) => r.findings);
    let fresh = [...new Set(all.filter((f) => !known.has(f.key)).map((f) => f.key))];
    if (check && fresh.length) {
        const again = results.filter((r) => r.findings.some((f) => fresh.includes(f.key))).map((r) => r.run);
        console.log(`tour: ${fresh.length} new findings; running ${again.map((r) => r.name).join(', ')} again`);
        const confirmed = new Set((await runAll(again)).flatMap((r) => r.findings).map((f) => f.key));
        fresh = fresh.filter((key) => confirmed.has(key));
    }
    const seen = new Set(all.map((f) => f.key));
    fs.writeFileSync(path.join(out, `findings${suffix}.txt`), [...seen].sort().join('\n') + '\n');
    const mended = [...known].filter((k) => !seen.has(k));
    const pictures = results.reduce((n, r) => n + r.shots.length, 0);
    console.log(`tour: ${results.length} runs, ${pictures} pictures, ${seen.size} findings (${fresh.length} new) -> ${path.join(out, `index${suffix}.html`)}`);
    for (const key of fresh) console.log(`tour: new finding: ${key}`);
    for (const key of mended) console.log(`tour: no longer seen (remove from docs/tour-known.txt): ${key}`);
    if (check && fresh.length) process.exit(1);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
