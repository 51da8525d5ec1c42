// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { Modal } from "./Modal";

/** A dialog whose only control goes away when pressed, as a finished step does. */
function StepDialog({ onClose }: { onClose(): void }) {
  const [done, setDone] = useState(false);
  return (
    <Modal labelledBy="title" onClose={onClose}>
      <h2 id="title">Step</h2>
      {done ? <p>Finished</p> : <button onClick={() => setDone(true)}>Finish</button>}
    </Modal>
  );
}

afterEach(cleanup);

describe("Modal", () => {
  it("keeps Escape working after the focused control went away", () => {
    const onClose = vi.fn();
    render(<StepDialog onClose={onClose} />);
    const finish = screen.getByRole("button", { name: "Finish" });
    finish.focus();
    fireEvent.click(finish);
    // The removed button took the focus with it.
    expect(document.activeElement).toBe(document.body);
    fireEvent.keyDown(document.body, { key: "Escape" });
    expect(onClose).toHaveBeenCalledOnce();
  });

  it("takes back a focus that lands behind it, and gives the focus back to where it was when closed", () => {
    const outside = document.createElement("button");
    document.body.append(outside);
    outside.focus();
    const { unmount } = render(<StepDialog onClose={() => {}} />);
    const dialog = screen.getByRole("dialog");
    expect(document.activeElement).toBe(dialog);
    act(() => outside.focus());
    expect(document.activeElement).toBe(dialog);
    unmount();
    expect(document.activeElement).toBe(outside);
    outside.remove();
  });
});
