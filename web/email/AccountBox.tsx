// The foot of the rail: the active account, and the menu to choose, add, edit or remove accounts.
import type { MouseEvent } from "react";
import { Icon } from "./icons";
import { accountGradient, accountInitials, providerLabel } from "./mailbox";
import type { EmailAccount } from "./types";
import type { EmailTr } from "./useEmailText";

interface Props {
  tr: EmailTr;
  accounts: EmailAccount[];
  active: EmailAccount | undefined;
  menuOpen: boolean;
  confirmingId: string | null;
  onToggleMenu: () => void;
  onChoose: (id: string) => void;
  onAdd: () => void;
  onEdit: (account: EmailAccount) => void;
  onAskRemove: (id: string | null) => void;
  onRemove: (id: string) => void;
}

const keep = (event: MouseEvent) => event.stopPropagation();

export function AccountBox({ tr, accounts, active, menuOpen, confirmingId, onToggleMenu, onChoose, onAdd, onEdit, onAskRemove, onRemove }: Props) {
  const notConnected = tr("email.acct.notConnected", "Not connected — mail sync pending");
  return (
    <div className="acctwrap">
      {menuOpen && (
        <div className="acctmenu" onClick={keep}>
          {accounts.length === 0 && <p className="acctempty">{tr("email.acct.empty", "No accounts yet — add one to set your “From” identity.")}</p>}
          {accounts.map((account, index) =>
            account.id === confirmingId ? (
              <div key={account.id} className="acctconfirm">
                <p>
                  {tr("email.acct.removeConfirm", "Remove “{name}” ({email})? Its saved password is deleted too.", {
                    name: account.name,
                    email: account.email,
                  })}
                </p>
                <div className="lblbtns">
                  <button type="button" className="danger" onClick={() => onRemove(account.id)}>
                    {tr("email.action.remove", "Remove")}
                  </button>
                  <button type="button" onClick={() => onAskRemove(null)}>
                    {tr("email.action.cancel", "Cancel")}
                  </button>
                </div>
              </div>
            ) : (
              <div
                key={account.id}
                role="button"
                tabIndex={0}
                className={account.id === active?.id ? "acctitem on" : "acctitem"}
                onClick={() => onChoose(account.id)}
                onKeyDown={(e) => e.key === "Enter" && onChoose(account.id)}
              >
                <span className="acctav" style={{ background: accountGradient(index) }}>
                  {accountInitials(account.name, account.email)}
                </span>
                <span className="acctinfo">
                  <span className="acctaddr">{account.email}</span>
                  <span className="acctprov">
                    {providerLabel(account.provider, tr("email.acct.providerLocal", "Local mailbox"), tr("email.acct.providerCustom", "Custom"))}
                  </span>
                  <span className="acctbadge">
                    <span className="amberdot" />
                    {notConnected}
                  </span>
                </span>
                {account.id === active?.id && (
                  <span className="acctcheck">
                    <Icon name="check" />
                  </span>
                )}
                <span className="acctacts" onClick={keep}>
                  <button type="button" title={tr("email.acct.editTitle", "Set up / edit account")} aria-label={tr("email.acct.editTitle", "Set up / edit account")} onClick={() => onEdit(account)}>
                    <Icon name="edit" />
                  </button>
                  <button type="button" title={tr("email.acct.removeTitle", "Remove account")} aria-label={tr("email.acct.removeTitle", "Remove account")} onClick={() => onAskRemove(account.id)}>
                    <Icon name="trash" />
                  </button>
                </span>
              </div>
            ),
          )}
          <button type="button" className="acctadd" title={tr("email.acct.addTitle", "Add and configure a mail account")} onClick={onAdd}>
            <Icon name="plus" />
            {tr("email.acct.add", "Add mail account")}
          </button>
        </div>
      )}
      <div
        className="acct"
        role="button"
        tabIndex={0}
        aria-expanded={menuOpen}
        onClick={(e) => {
          e.stopPropagation();
          onToggleMenu();
        }}
        onKeyDown={(e) => e.key === "Enter" && onToggleMenu()}
      >
        <span className="acctcaret">
          <Icon name="caret" />
        </span>
        <b>
          <span className="greendot">●</span> {active?.name ?? tr("email.acct.none", "No account")}
        </b>
        <span className="acctmail">{active?.email ?? tr("email.acct.addToBegin", "Add a mail account to begin")}</span>
        <span className="acctstate">{notConnected}</span>
      </div>
    </div>
  );
}
