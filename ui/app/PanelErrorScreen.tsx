export interface PanelErrorScreenProps {
  message: string;
  onReload: () => void;
}

export function PanelErrorScreen({ message, onReload }: PanelErrorScreenProps) {
  return (
    <div
      role="alert"
      style={{
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        justifyContent: "center",
        height: "100%",
        gap: 12,
        fontFamily: "system-ui, sans-serif",
        textAlign: "center",
      }}
    >
      <div style={{ fontSize: 48 }}>😿</div>
      <h1 style={{ margin: 0, fontSize: 22 }}>出错了</h1>
      <p style={{ margin: 0 }}>控制面板加载失败，请尝试重启应用。</p>
      <pre style={{ margin: 0, fontSize: 12, opacity: 0.7, whiteSpace: "pre-wrap" }}>{message}</pre>
      <button type="button" onClick={onReload}>
        重新加载
      </button>
    </div>
  );
}
