// Keeps a failure inside the control panel from leaving a blank window: the user sees what
// went wrong and can reload the document.

import { Component, type ErrorInfo, type ReactNode } from "react";
import { PanelErrorScreen } from "./PanelErrorScreen";
import { errorMessageOf } from "../shared/errorMessage";
import { logger } from "../shared/logger";

export interface PanelErrorBoundaryProps {
  children: ReactNode;
  /** Reloads the document; replaced in tests. */
  onReload?: () => void;
}

interface PanelErrorBoundaryState {
  failed: boolean;
  error: unknown;
}

export class PanelErrorBoundary extends Component<PanelErrorBoundaryProps, PanelErrorBoundaryState> {
  override state: PanelErrorBoundaryState = { failed: false, error: undefined };

  static getDerivedStateFromError(error: unknown): PanelErrorBoundaryState {
    return { failed: true, error };
  }

  override componentDidCatch(error: unknown, info: ErrorInfo): void {
    logger.error("Main window error", error, info.componentStack);
  }

  override render(): ReactNode {
    if (!this.state.failed) return this.props.children;
    const reload = this.props.onReload ?? (() => window.location.reload());
    return <PanelErrorScreen message={errorMessageOf(this.state.error)} onReload={reload} />;
  }
}
