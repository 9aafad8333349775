import { saveTextFile } from "../../foundation/host";
import { useNav } from "../../foundation/nav";
import { Icon } from "../icons";
import { CURRENCY } from "./pricing";
import { packName, receiptFileName, receiptText, SAMPLE_PURCHASES, statusText, type SamplePurchase } from "./receipt";
import { useBuyText } from "./useBuyText";

/** The sample purchases, each with a receipt saved as a plain-text file. */
export function TxHistory({ toast }: { toast: (text: string) => void }) {
  const { tr } = useBuyText();
  const { navigate } = useNav();

  const save = async (purchase: SamplePurchase, position: number) => {
    let path: string | null = null;
    try {
      path = await saveTextFile(receiptText(tr, purchase), receiptFileName(purchase, position));
    } catch {
      // A failed write is reported like a cancel: no receipt was saved.
    }
    toast(path ? tr("buytoken.toast.receiptSaved") : tr("buytoken.toast.saveCancelled"));
  };

  return (
    <>
      <div className="txframe">
        <table className="txtable">
          <thead>
            <tr>
              <th>{tr("buytoken.th.date")}</th>
              <th className="c-pack">{tr("buytoken.th.pack")}</th>
              <th className="c-token">{tr("buytoken.th.token")}</th>
              <th className="r">{tr("buytoken.th.amount")}</th>
              <th>{tr("buytoken.th.status")}</th>
              <th className="r">{tr("buytoken.th.invoice")}</th>
            </tr>
          </thead>
          <tbody>
            {SAMPLE_PURCHASES.map((purchase, index) => (
              <tr key={`${purchase.date}-${index}`}>
                <td>{purchase.date}</td>
                <td className="c-pack">{packName(tr, purchase.pkg)}</td>
                <td className="c-token tk">{purchase.tk}</td>
                <td className="r">
                  {purchase.amt} <small>{CURRENCY}</small>
                </td>
                <td>
                  <span className={purchase.status === "paid" ? "txpill paid" : "txpill refund"}>
                    <Icon name={purchase.status === "paid" ? "check" : "ret"} />
                    {statusText(tr, purchase.status)}
                  </span>
                </td>
                <td className="r">
                  <button type="button" className="txsave" onClick={() => void save(purchase, index + 1)}>
                    <Icon name="download" />
                    {tr("buytoken.saveBtn")}
                  </button>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <div className="txfoot">
        <span>
          {tr("buytoken.showingPre")}
          {SAMPLE_PURCHASES.length}
          {tr("buytoken.showingSuf")}
        </span>
        <button type="button" className="linkbtn" onClick={() => navigate("accounting")}>
          {tr("buytoken.viewAllAccounting")}
        </button>
      </div>
    </>
  );
}
