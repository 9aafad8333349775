// The Marketing content studio: templates, history and brand kit on the left, the compose form in
// the middle, the result with its variants, comparison and publishing plan on the right.
import { useMemo } from "react";
import { useCollection, useResizablePane } from "../foundation/hooks";
import { useTokens } from "../foundation/tokens";
import { BrandKitCard } from "./BrandKitCard";
import { ComposePane } from "./ComposePane";
import { HistoryList } from "./HistoryList";
import { Icon } from "./icons";
import "./marketing.css";
import { MARKETING_SEED_OUTPUTS, type MarketingOutput, type PostRequest } from "./model";
import { ResultPane } from "./ResultPane";
import { TemplateList } from "./TemplateList";
import { useGenerator } from "./useGenerator";
import { useMarketingSettings } from "./useMarketingSettings";
import { useMarketingText } from "./useMarketingText";

export function MarketingView() {
  const text = useMarketingText();
  const { tr } = text;
  const { spend } = useTokens();
  const settings = useMarketingSettings();
  const { compose, brief, leftOpen, setLeftOpen } = settings;
  const outputs = useCollection<MarketingOutput>("marketing.outputs", MARKETING_SEED_OUTPUTS);
  const left = useResizablePane({ settingKey: "marketing.leftW", initial: 236, min: 200, max: 420 });
  const mid = useResizablePane({ settingKey: "marketing.midW", initial: 352, min: 240, max: 520 });
  const request = useMemo<PostRequest>(() => ({ ...compose, brief }), [compose, brief]);
  const gen = useGenerator(outputs, request, spend);

  return (
    <div className="view mkview">
      <div className="modwrap">
        <div className="modhead">
          <span className="mkhead-icon">
            <Icon name="send" />
          </span>
          {tr("marketing.header")}
          <span className="sub">· {tr("marketing.subtitle")}</span>
        </div>
        <div className="mkt">
          {leftOpen ? <div className="mkbackdrop" onClick={() => setLeftOpen(false)} /> : null}
          <div className={leftOpen ? "mkleft open" : "mkleft"} style={{ width: left.width }}>
            <div className="mkscroll">
              <TemplateList
                text={text}
                current={compose.tpl}
                onChoose={(name) => {
                  settings.setOption("tpl", name);
                  setLeftOpen(false);
                }}
              />
              <HistoryList
                text={text}
                outputs={outputs}
                shownId={gen.result?.id}
                onOpen={(output) => {
                  gen.openOutput(output);
                  setLeftOpen(false);
                }}
                onDelete={gen.deleteOutput}
              />
            </div>
            <BrandKitCard text={text} kit={settings.brandKit} onSave={settings.saveBrandKit} />
          </div>
          <div className="pane-resizer mkrz mkrz-left" onMouseDown={left.onResizerMouseDown} onDoubleClick={left.onResizerDoubleClick} />
          <div className="mkmid" style={{ width: mid.width }}>
            <ComposePane
              text={text}
              settings={settings}
              request={request}
              generating={gen.result?.streaming === true}
              onGenerate={() => void gen.generateFromCompose()}
            />
          </div>
          <div className="pane-resizer mkrz mkrz-mid" onMouseDown={mid.onResizerMouseDown} onDoubleClick={mid.onResizerDoubleClick} />
          <ResultPane text={text} gen={gen} compose={request} channels={settings.channels} onToggleChannel={settings.toggleChannel} />
        </div>
      </div>
    </div>
  );
}
