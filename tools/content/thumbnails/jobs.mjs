// Reads and checks a thumbnail job file: a JSON array of {glb, out, kind}.
// Relative paths are taken from the job file's folder, so the same file works from any working directory.
import { readFileSync, statSync } from 'node:fs';
import { dirname, resolve } from 'node:path';

export const KINDS = ['figure', 'base'];

export function readJobs(jobFile) {
  let list;
  try {
    list = JSON.parse(readFileSync(jobFile, 'utf8'));
  } catch (err) {
    throw new Error(`cannot read job file ${jobFile}: ${err.message}`);
  }
  if (!Array.isArray(list) || list.length === 0) {
    throw new Error(`job file ${jobFile} must hold a non-empty JSON array`);
  }
  const base = dirname(resolve(jobFile));
  return list.map((job, i) => checkJob(job, i, base));
}

function checkJob(job, i, base) {
  const where = `job ${i}`;
  if (job === null || typeof job !== 'object' || Array.isArray(job)) throw new Error(`${where}: not an object`);
  for (const key of ['glb', 'out', 'kind']) {
    if (typeof job[key] !== 'string' || job[key] === '') throw new Error(`${where}: "${key}" must be a non-empty string`);
  }
  if (!KINDS.includes(job.kind)) throw new Error(`${where}: "kind" must be one of ${KINDS.join(', ')}, not "${job.kind}"`);
  if (!job.out.toLowerCase().endsWith('.png')) throw new Error(`${where}: "out" must end in .png`);
  const glb = resolve(base, job.glb);
  if (!statSync(glb, { throwIfNoEntry: false })?.isFile()) throw new Error(`${where}: no such model file ${job.glb}`);
  return { glb, out: resolve(base, job.out), kind: job.kind, label: job.glb };
}
