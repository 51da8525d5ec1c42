// How many frames the display scene has drawn since the page opened: the coverage reader reads the
// picture back only after a drawn frame, and end-to-end tests see from it that the case draws only when
// something changes.

export const sceneFrames = { drawn: 0 };
