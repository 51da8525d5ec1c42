// The reply envelope both shells use for a command: {"ok":true,"result":...} or
// {"ok":false,"error":"text"}. Anything else means the shell and the document disagree.

export type InvokeReply = { ok: true; result: unknown } | { ok: false; error: string };

export function readInvokeReply(value: unknown): InvokeReply | undefined {
  if (typeof value !== "object" || value === null) return undefined;
  const reply = value as Record<string, unknown>;
  if (reply.ok === true) return { ok: true, result: reply.result ?? null };
  if (reply.ok === false && typeof reply.error === "string") return { ok: false, error: reply.error };
  return undefined;
}

export function malformedReplyError(command: string): string {
  return `Malformed reply from the native shell for ${command}`;
}

/**
 * The browser shell's HTTP answer to the call `name`: a status outside 2xx refuses it with the body's
 * text, a 2xx answer carries the envelope.
 */
export function readHttpReply(status: number, body: string, name: string): InvokeReply {
  if (status < 200 || status > 299) return { ok: false, error: body !== "" ? body : `HTTP ${status} for ${name}` };
  let value: unknown;
  try {
    value = JSON.parse(body);
  } catch {
    return { ok: false, error: malformedReplyError(name) };
  }
  return readInvokeReply(value) ?? { ok: false, error: malformedReplyError(name) };
}
