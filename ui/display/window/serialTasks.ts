// Runs asynchronous tasks one after another in the order they were queued, so that two placement
// steps never interleave their reads and moves of the same window.

export type TaskQueue = (task: () => Promise<void>) => void;

export function serialTasks(): TaskQueue {
  let last: Promise<void> = Promise.resolve();
  return (task) => {
    last = last.then(task).catch(() => undefined);
  };
}
