import { describe, expect, it } from "vitest";
import { editFigureReducer, initialEditState, metadataUpdate, takesMotions, type EditFigureEvent, type EditFigureState } from "./editFigureState";
import { motionReference, roleChoices } from "./motionChoices";
import { motionErrorText } from "./motionRefusalText";
import { avatarDetails, avatarRecord, bow, wave } from "./editFigureFixtures";
import type { FigureDetails } from "./vrmFacts";
import type { CustomFigureRecord } from "../../catalogue";

const avatar = avatarDetails(["Idle_Sway"]);
const plain: FigureDetails = { vrm: null, clips: ["Idle_Sway", "Jump"], warnings: [] };
const record = avatarRecord;

const played = (start: EditFigureState, events: EditFigureEvent[]) => events.reduce(editFigureReducer, start);

describe("the edit dialog's motions", () => {
  it.each<[string, CustomFigureRecord, EditFigureEvent[], Partial<EditFigureState>, boolean]>([
    ["an older record, before its details are read", record(), [], { motions: [], roles: { idle: null, react: null }, details: { status: "loading" } }, false],
    ["a plain figure whose details are read", record(), [{ type: "detailsRead", details: plain }], { details: { status: "ready", details: plain } }, false],
    ["an avatar whose details are read", record(), [{ type: "detailsRead", details: avatar }], {}, true],
    ["a figure whose details cannot be read", record(), [{ type: "detailsFailed", error: "No such figure" }], { details: { status: "failed", error: "No such figure" } }, false],
    [
      "a role chosen, then set back to automatic",
      record({ animations: { idle: "Idle_Sway" } }),
      [
        { type: "roleChosen", role: "react", value: motionReference(wave.id) },
        { type: "roleChosen", role: "idle", value: null },
      ],
      { roles: { idle: null, react: motionReference(wave.id) } },
      false,
    ],
    [
      "a motion added",
      record(),
      [
        { type: "motionStarted", busy: "adding" },
        { type: "motionsChanged", record: record({ motions: [wave] }) },
      ],
      { motions: [wave], motionBusy: null, motionError: null },
      false,
    ],
    [
      "a motion removed that a role named: that role is automatic again, the other stays",
      record({ motions: [wave, bow], animations: { idle: motionReference(bow.id), react: motionReference(wave.id) } }),
      [
        { type: "motionStarted", busy: "removing" },
        { type: "motionsChanged", record: record({ motions: [bow] }) },
      ],
      { motions: [bow], roles: { idle: motionReference(bow.id), react: null } },
      false,
    ],
    [
      "a refused motion: the error shows until the next change starts",
      record(),
      [
        { type: "motionStarted", busy: "adding" },
        { type: "motionFailed", error: "The motion moves no humanoid bone" },
      ],
      { motionBusy: null, motionError: "The motion moves no humanoid bone" },
      false,
    ],
    [
      "a cancelled file dialog",
      record(),
      [
        { type: "motionStarted", busy: "adding" },
        { type: "motionSettled" },
      ],
      { motionBusy: null, motionError: null, motions: [] },
      false,
    ],
  ])("holds %s", (_case, start, events, expected, offersMotions) => {
    const state = played(initialEditState(start), events);
    expect(state).toMatchObject(expected);
    expect(takesMotions(state)).toBe(offersMotions);
  });

  it("clears a refusal when the next change starts", () => {
    const state = played(initialEditState(record()), [
      { type: "motionFailed", error: "A figure holds at most 8 motions" },
      { type: "motionStarted", busy: "adding" },
    ]);
    expect(state).toMatchObject({ motionBusy: "adding", motionError: null });
  });

  it("saves the roles as chosen, null for automatic, with the name, description and display configuration", () => {
    const start = record({ motions: [wave], animations: { idle: "Idle_Sway" } });
    const state = played(initialEditState(start), [{ type: "roleChosen", role: "react", value: motionReference(wave.id) }]);
    expect(metadataUpdate(start, "Lumi 2", "An avatar", state)).toEqual({
      id: start.id,
      name: "Lumi 2",
      description: "An avatar",
      displayConfig: { display_scale: 1 },
      animations: { idle: "Idle_Sway", react: `motion:${wave.id}` },
    });
  });
});

describe("the choices of a role", () => {
  it.each([
    ["an avatar: own clips, then its motions", ["Idle", "Wave"], true, null, ["clip:Idle", "clip:Wave", "motion:wave.vrma", "motion:bow.vrma"]],
    ["a plain figure: its own clips only", ["Idle"], false, null, ["clip:Idle"]],
    ["a stored clip the model no longer has, kept as it is", ["Idle"], false, "Dance", ["clip:Idle", "kept:Dance"]],
    ["a stored motion of a figure that no longer reads as an avatar, by the motion's name", [], false, motionReference(wave.id), ["kept:wave.vrma"]],
    ["a stored choice the list holds, not twice", ["Idle"], true, motionReference(bow.id), ["clip:Idle", "motion:wave.vrma", "motion:bow.vrma"]],
  ] as const)("offers %s", (_case, clips, isVrm, current, expected) => {
    expect(roleChoices(clips, [wave, bow], isVrm, current).map(({ group, label }) => `${group}:${label}`)).toEqual(expected);
  });
});

describe("why a motion was not added", () => {
  it.each([
    ["The motion is not a VRM animation (.vrma)", "en", "The file is not a VRM animation (.vrma)."],
    ["The motion is not a VRM animation (.vrma)", "zh", "这个文件不是 VRM 动画（.vrma）。"],
    ["The motion is larger than 16 MiB", "zh", "这个动作文件超过 16 MiB，动作文件最大为 16 MiB。"],
    ["The motion moves no humanoid bone", "en", "The motion moves no humanoid bone, so an avatar cannot play it."],
    ["A figure holds at most 8 motions", "zh", "一个手办最多可以添加 8 个动作，请先移除一个。"],
    ["The figure was deleted while the motion was being added", "zh", "添加动作时这个手办已被删除。"],
    ["The connection ended before the file was sent", "en", "The motion file did not reach Lumora3D whole (the connection ended). Choose it again."],
    ["No space left on device", "en", "The motions were not changed: No space left on device"],
    ["No space left on device", "zh", "动作未能更改：No space left on device"],
  ] as const)("%j in %s", (coreText, language, expected) => {
    expect(motionErrorText(coreText, language)).toBe(expected);
  });
});
