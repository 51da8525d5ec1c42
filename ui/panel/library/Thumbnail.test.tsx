// @vitest-environment jsdom
import { cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { Thumbnail } from "./Thumbnail";

afterEach(cleanup);

const picture = (src: string, size: number) => {
  const { container } = render(<Thumbnail src={src} size={size} fallback="?" />);
  const image = container.querySelector("img");
  return { srcset: image?.getAttribute("srcset"), sizes: image?.getAttribute("sizes"), src: image?.getAttribute("src") };
};

describe("a card's picture", () => {
  it("offers a catalogue picture's copies for its size on screen", () => {
    expect(picture("/models/tesso1/thumbnail.png", 52)).toEqual({
      src: "/models/tesso1/thumbnail.png",
      srcset: "/models/tesso1/thumbnail-128.png 128w, /models/tesso1/thumbnail-256.png 256w, /models/tesso1/thumbnail.png 512w",
      sizes: "52px",
    });
  });

  it("shows a custom figure's cover as it is", () => {
    expect(picture("asset://localhost/%2Fhome%2Fthumbnail.png", 240)).toEqual({
      src: "asset://localhost/%2Fhome%2Fthumbnail.png",
      srcset: null,
      sizes: null,
    });
  });
});
