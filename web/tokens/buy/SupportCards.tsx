import { useNav } from "../../foundation/nav";
import { Icon } from "../icons";
import { useBuyText } from "./useBuyText";

export function SupportCards() {
  const { tr } = useBuyText();
  const { navigate } = useNav();
  return (
    <div className="support-grid">
      <button type="button" className="supcard" onClick={() => navigate("email")}>
        <Icon name="envelope" />
        <b>{tr("buytoken.contactSupport")}</b>
        <span>{tr("buytoken.contactSupportDesc")}</span>
      </button>
      <div className="supcard">
        <Icon name="ret" />
        <b>{tr("buytoken.requestRefund")}</b>
        <span>{tr("buytoken.requestRefundDesc")}</span>
      </div>
      <div className="supcard">
        <Icon name="question" />
        <b>{tr("buytoken.faq")}</b>
        <span>{tr("buytoken.faqDesc")}</span>
      </div>
    </div>
  );
}
