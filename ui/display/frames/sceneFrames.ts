// How many frames the display scene has drawn since the page opened; end-to-end tests read it to see
// that the case draws only when something changes.

export const sceneFrames = { drawn: 0 };
