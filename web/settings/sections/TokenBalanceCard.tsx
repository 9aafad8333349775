import { useTokens } from "../../foundation/tokens";
import { PlusIcon } from "../icons";
import { Row } from "../layout";
import { useSettingsText } from "../useSettingsText";

export function TokenBalanceCard({ onBuy }: { onBuy: () => void }) {
  const tr = useSettingsText();
  const { balance, loading, offline } = useTokens();
  const figure = offline ? (
    <span className="set-muted set-figure-note">{tr("settings.token.offline")}</span>
  ) : loading ? (
    <span className="set-muted set-figure-note">{tr("settings.token.loading")}</span>
  ) : (
    <>
      {balance.toLocaleString("en-US")}{" "}
      <small>{tr("settings.token.unit")}</small>
    </>
  );
  return (
    <Row
      title={tr("settings.token.balance")}
      desc={tr("settings.token.desc")}
      extra={<div className="balbig">{figure}</div>}
    >
      <button type="button" className="sbtn primary" onClick={onBuy}>
        <PlusIcon />
        {tr("settings.token.buy")}
      </button>
    </Row>
  );
}
