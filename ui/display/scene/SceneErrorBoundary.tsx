// Catches any failure while the scene loads or builds (unreadable model, invalid GLB file, an
// exception in a scene component) and shows the error panel in place of the canvas. The error
// stays until the user retries or the reset key (figure, model path, load nonce) changes. The
// panel names only the kind of failure; the failure itself goes to the log.

import { Component, type ErrorInfo, type ReactNode } from "react";
import { SceneErrorPanel } from "./SceneErrorPanel";
import type { Language } from "../../text";
import { logger } from "../../shared/logger";
import { sceneErrorReason, type SceneErrorReason } from "../../figureScene/logic";

export interface SceneErrorBoundaryProps {
  resetKey: string;
  language: Language;
  onRetry: () => void;
  children: ReactNode;
}

interface SceneErrorBoundaryState {
  error: { reason: SceneErrorReason } | null;
  resetKey: string;
}

export class SceneErrorBoundary extends Component<SceneErrorBoundaryProps, SceneErrorBoundaryState> {
  override state: SceneErrorBoundaryState = { error: null, resetKey: this.props.resetKey };

  static getDerivedStateFromError(error: unknown): Partial<SceneErrorBoundaryState> {
    return { error: { reason: sceneErrorReason(error) } };
  }

  static getDerivedStateFromProps(
    props: SceneErrorBoundaryProps,
    state: SceneErrorBoundaryState,
  ): Partial<SceneErrorBoundaryState> | null {
    if (props.resetKey === state.resetKey) return null;
    return { error: null, resetKey: props.resetKey };
  }

  override componentDidCatch(error: unknown, info: ErrorInfo): void {
    logger.error("Figure scene error", error, info.componentStack);
  }

  private readonly retry = (): void => {
    this.props.onRetry();
    this.setState({ error: null });
  };

  override render(): ReactNode {
    if (this.state.error === null) return this.props.children;
    return <SceneErrorPanel reason={this.state.error.reason} language={this.props.language} onRetry={this.retry} />;
  }
}
