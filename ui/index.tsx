// Entry of the interface document loaded by both windows. (Not named main.tsx: the dev
// server would answer the "/main" address with that module instead of the page.)

import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./app/App";
import { startInterfaceState } from "./app/startInterfaceState";
import { offerStoresToTests } from "./app/testHooks";

const container = document.getElementById("root");
if (container === null) throw new Error("The document has no #root element");

offerStoresToTests();
// Loading the custom figures and the settings runs beside window detection and rendering.
void startInterfaceState();

createRoot(container).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
