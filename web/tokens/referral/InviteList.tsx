import { useState, type FormEvent } from "react";
import type { Collection } from "../../foundation/hooks";
import { makeId } from "../../foundation/format";
import { Icon } from "../icons";
import { formatCount, INVITE_STATUS, inviteInitials, isActivated, nextStatus, REWARD_PER_FRIEND, type ReferralInvite } from "./invites";
import { useReferralText } from "./useReferralText";

/** The form that adds an invite and the table of invites, whose status moves by clicks. */
export function InviteList({ invites }: { invites: Collection<ReferralInvite> }) {
  const { tr } = useReferralText();
  const [name, setName] = useState("");
  const [email, setEmail] = useState("");

  const add = (event: FormEvent) => {
    event.preventDefault();
    const trimmed = name.trim();
    if (!trimmed) return;
    invites.add({ id: makeId("inv"), name: trimmed, email: email.trim(), status: "waiting", createdAt: Date.now() });
    setName("");
    setEmail("");
  };

  return (
    <>
      <form className="addinvite" onSubmit={add}>
        <input
          value={name}
          placeholder={tr("referral.invites.namePlaceholder")}
          aria-label={tr("referral.invites.nameAria")}
          onChange={(event) => setName(event.target.value)}
        />
        <input
          type="email"
          value={email}
          placeholder={tr("referral.invites.emailPlaceholder")}
          aria-label={tr("referral.invites.emailAria")}
          onChange={(event) => setEmail(event.target.value)}
        />
        <button type="submit" className="rbtn primary" disabled={!name.trim()}>
          <Icon name="plus" />
          {tr("referral.invites.add")}
        </button>
      </form>
      <div className="rtable">
        <div className="rhead">
          <span>{tr("referral.table.invitee")}</span>
          <span>{tr("referral.table.status")}</span>
          <span className="rw">{tr("referral.table.rewardTokens")}</span>
          <span />
        </div>
        {invites.items.length === 0 ? (
          <div className="rempty">{tr("referral.invites.empty")}</div>
        ) : (
          invites.items.map((invite) => {
            const status = INVITE_STATUS[invite.status] ?? INVITE_STATUS.waiting;
            return (
              <div key={invite.id} className="rrow">
                <div className="who">
                  <span className="av">{inviteInitials(invite.name, invite.email)}</span>
                  <span className="nm">
                    <span className="n">{invite.name}</span>
                    <span className="e">{invite.email || "—"}</span>
                  </span>
                </div>
                <button
                  type="button"
                  className={`st ${status.css}`}
                  title={tr("referral.status.changeTitle")}
                  onClick={() => invites.update(invite.id, { status: nextStatus(invite.status) })}
                >
                  <Icon name={status.icon} />
                  {tr(`referral.status.${invite.status}`, status.label)}
                </button>
                <span className={isActivated(invite) ? "rw on" : "rw off"}>
                  {isActivated(invite) ? `+${formatCount(REWARD_PER_FRIEND)}` : "—"}
                </span>
                <span className="rowact">
                  <button
                    type="button"
                    className="rm-invite"
                    title={tr("referral.invites.removeTitle")}
                    aria-label={`${tr("referral.invites.removeFor")} ${invite.name}`}
                    onClick={() => invites.remove(invite.id)}
                  >
                    <Icon name="close" />
                  </button>
                </span>
              </div>
            );
          })
        )}
      </div>
      <p className="rnote">
        <Icon name="shield" />
        {tr("referral.terms.short")}
      </p>
    </>
  );
}
