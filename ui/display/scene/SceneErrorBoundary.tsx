// Catches any failure while the scene loads or builds (unreadable model, invalid GLB file, an
// exception in a scene component) and shows the error panel in place of the canvas. The error
// stays until the user retries or the reset key (figure, model path, load nonce) changes.

import { Component, type ErrorInfo, type ReactNode } from "react";
import { SceneErrorPanel } from "./SceneErrorPanel";
import type { Language } from "../../text";
import { logger } from "../../shared/logger";

export interface SceneErrorBoundaryProps {
  resetKey: string;
  language: Language;
  onRetry: () => void;
  children: ReactNode;
}

interface SceneErrorBoundaryState {
  error: { message: string | undefined } | null;
  resetKey: string;
}

function messageOf(error: unknown): string | undefined {
  if (error instanceof Error) return error.message;
  return typeof error === "string" ? error : undefined;
}

export class SceneErrorBoundary extends Component<SceneErrorBoundaryProps, SceneErrorBoundaryState> {
  override state: SceneErrorBoundaryState = { error: null, resetKey: this.props.resetKey };

  static getDerivedStateFromError(error: unknown): Partial<SceneErrorBoundaryState> {
    return { error: { message: messageOf(error) } };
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
    return <SceneErrorPanel message={this.state.error.message} language={this.props.language} onRetry={this.retry} />;
  }
}
