// Keeps a failure of the preview (a file that cannot be read, a drawing error, a canvas that gets
// no WebGL) inside the preview: it is reported once with its message and the area stays empty
// until another file is shown.

import { Component, type ReactNode } from "react";
import { errorMessageOf } from "../../../shared/errorMessage";

export interface PreviewErrorBoundaryProps {
  /** A change (another file) clears the failure. */
  resetKey: string;
  onError(message: string): void;
  children: ReactNode;
}

interface PreviewErrorBoundaryState {
  failed: boolean;
  resetKey: string;
}

export class PreviewErrorBoundary extends Component<PreviewErrorBoundaryProps, PreviewErrorBoundaryState> {
  override state: PreviewErrorBoundaryState = { failed: false, resetKey: this.props.resetKey };

  static getDerivedStateFromError(): Partial<PreviewErrorBoundaryState> {
    return { failed: true };
  }

  static getDerivedStateFromProps(props: PreviewErrorBoundaryProps, state: PreviewErrorBoundaryState): Partial<PreviewErrorBoundaryState> | null {
    return props.resetKey === state.resetKey ? null : { failed: false, resetKey: props.resetKey };
  }

  override componentDidCatch(error: unknown): void {
    this.props.onError(errorMessageOf(error));
  }

  override render(): ReactNode {
    return this.state.failed ? null : this.props.children;
  }
}
