// The local mailbox: folder rail with labels and accounts, message list, reading pane, and the
// compose window and account dialog above them. Nothing here talks to a mail server.
import { useCallback, useEffect, useMemo, useState } from "react";
import { useResizablePane, useTimedValue } from "../foundation/hooks";
import { listDir, openWithDefaultApp, parentPath } from "../foundation/host";
import { isStoreLocked, setSetting } from "../foundation/storage";
import { AccountBox } from "./AccountBox";
import { AccountDialog } from "./AccountDialog";
import { ComposeWindow } from "./ComposeWindow";
import "./email.css";
import { Icon } from "./icons";
import { LabelsSection, type LabelEditing } from "./LabelsSection";
import { correctSelection, FOLDER_ORDER, FOLDER_TITLES, folderCount, isBlocked, listedMessages } from "./mailbox";
import { MessageList } from "./MessageList";
import { ReadingPane, type ReadingActions } from "./ReadingPane";
import type { EmailMessage, FolderId } from "./types";
import { useAccountSetup } from "./useAccountSetup";
import { useCompose } from "./useCompose";
import { useEmailAi } from "./useEmailAi";
import { useEmailText } from "./useEmailText";
import { useMailbox } from "./useMailbox";
import { replyDraftKey, useReply } from "./useReply";
import { useSummaries } from "./useSummaries";

const TOAST_MS = 3600;

/** Opens an attachment only when its path still names a regular file. */
async function openAttachment(path: string): Promise<void> {
  const entries = await listDir(parentPath(path), true);
  if (entries.some((e) => e.path === path && !e.is_dir)) await openWithDefaultApp(path);
}

export function EmailView() {
  const tr = useEmailText();
  const mailbox = useMailbox();
  const { messages, labels, accounts, blocked, ops } = mailbox;
  const toast = useTimedValue<string>(TOAST_MS);
  const runAi = useEmailAi();
  const summaries = useSummaries(runAi);
  const rail = useResizablePane({ settingKey: "email.railW", initial: 216, min: 170, max: 320 });
  const list = useResizablePane({ settingKey: "email.listW", initial: 308, min: 240, max: 520 });

  const [folder, setFolder] = useState<FolderId>("inbox");
  const [labelId, setLabelId] = useState<string | null>(null);
  const [selectedId, setSelectedId] = useState<string | null>("seed-1");
  const [summaryOpen, setSummaryOpen] = useState(false);
  const [moreOpen, setMoreOpen] = useState(false);
  const [labelEditing, setLabelEditing] = useState<LabelEditing>(null);
  const [acctMenuOpen, setAcctMenuOpen] = useState(false);
  const [confirmingAcct, setConfirmingAcct] = useState<string | null>(null);

  const currentLabel = labels.items.find((l) => l.id === labelId);
  const listed = useMemo(() => listedMessages(messages.items, folder, currentLabel, blocked), [messages.items, folder, currentLabel, blocked]);
  const shownId = correctSelection(selectedId, listed, folder, currentLabel !== undefined);
  useEffect(() => {
    if (shownId !== selectedId) setSelectedId(shownId);
  }, [shownId, selectedId]);
  const selected = messages.items.find((m) => m.id === shownId);

  const showSent = useCallback((id: string) => {
    setFolder("sent");
    setLabelId(null);
    setSelectedId(id);
    setSummaryOpen(false);
    setMoreOpen(false);
  }, []);

  const reply = useReply({ mailbox, selected, runAi, tr, toast: toast.show, onSent: showSent });
  const compose = useCompose({
    mailbox,
    runAi,
    tr,
    toast: toast.show,
    onSent: showSent,
    onSavedToDrafts: () => selectFolder("drafts"),
  });
  const setup = useAccountSetup(mailbox, tr, toast.show);

  useEffect(() => {
    const closeMenus = () => {
      setAcctMenuOpen(false);
      setConfirmingAcct(null);
      setMoreOpen(false);
      setLabelEditing(null);
    };
    document.addEventListener("click", closeMenus);
    return () => document.removeEventListener("click", closeMenus);
  }, []);

  const closePanels = () => {
    reply.close();
    setSummaryOpen(false);
    setMoreOpen(false);
  };

  function selectFolder(id: FolderId) {
    setFolder(id);
    setLabelId(null);
    closePanels();
  }

  const selectLabel = (id: string) => {
    setLabelId(id);
    closePanels();
  };

  const openRow = (m: EmailMessage) => {
    if (m.folder === "drafts") {
      compose.openDraft(m);
      return;
    }
    ops.markRead(m.id);
    setSelectedId(m.id);
    reply.close();
    setSummaryOpen(false);
  };

  const withSelected = (fn: (m: EmailMessage) => void) => () => {
    if (selected) fn(selected);
  };

  const act: ReadingActions = {
    reply: reply.toggleReply,
    forward: withSelected(compose.forwardMessage),
    archive: withSelected((m) => {
      ops.moveTo(m.id, "archive");
      toast.show(tr("email.toast.archived", "Message archived (local)"));
    }),
    togglePriority: withSelected((m) => ops.togglePriority(m.id)),
    toggleStar: withSelected((m) => ops.toggleStar(m.id)),
    markUnread: withSelected((m) => ops.markUnread(m.id)),
    remove: withSelected((m) => {
      const locked = isStoreLocked();
      messages.remove(m.id);
      if (locked) return;
      summaries.drop(m.id);
      void setSetting(replyDraftKey(m.id), "");
      toast.show(tr("email.toast.deleted", "Message deleted (local)"));
    }),
    applyLabel: (label) =>
      withSelected((m) => {
        ops.applyLabel(m.id, label);
        toast.show(tr("email.toast.labeled", "Labeled “{name}”", { name: label.text }));
      })(),
    removeLabel: withSelected((m) => {
      ops.removeMessageLabel(m.id);
      toast.show(tr("email.toast.labelRemoved", "Label removed from message"));
    }),
    toggleBlock: withSelected((m) => {
      const nowBlocked = mailbox.toggleBlockSender(m.addr);
      toast.show(
        nowBlocked
          ? tr("email.toast.blocked", "Blocked {addr} — its mail is hidden from Inbox", { addr: m.addr })
          : tr("email.toast.unblocked", "Unblocked {addr} — its mail shows in Inbox again", { addr: m.addr }),
      );
    }),
    reportSpam: withSelected((m) => {
      ops.moveTo(m.id, "spam");
      toast.show(tr("email.toast.spam", "Reported as spam (local) — moved to Spam"));
    }),
    toggleSummary: () => {
      const opening = !summaryOpen;
      setSummaryOpen(opening);
      if (!opening || !selected) return;
      const entry = summaries.entries[selected.id];
      if (!entry || (!entry.text && !entry.busy)) summaries.summarize(selected);
    },
    openAttachment: (path) => void openAttachment(path),
  };

  const createLabel = (name: string, color: string) => {
    if (!name.trim()) {
      toast.show(tr("email.toast.labelNameFirst", "Enter a label name first"));
      return false;
    }
    mailbox.createLabel(name, color);
    setLabelEditing(null);
    toast.show(tr("email.toast.labelCreated", "Label “{name}” created (local)", { name: name.trim() }));
    return true;
  };

  const renameLabel = (id: string, name: string, color: string) => {
    if (!name.trim()) {
      toast.show(tr("email.toast.labelNameEmpty", "Label name can't be empty"));
      return false;
    }
    mailbox.renameLabel(id, name.trim(), color);
    setLabelEditing(null);
    toast.show(tr("email.toast.labelRenamed", "Label renamed"));
    return true;
  };

  const deleteLabel = (id: string) => {
    mailbox.deleteLabel(id);
    setLabelEditing(null);
    if (labelId === id) setLabelId(null);
    toast.show(tr("email.toast.labelDeleted", "Label deleted (local)"));
  };

  // Counted once per change of the mail, not on every redraw of the view (menus, toasts, panels).
  const counts = useMemo(
    () => new Map(FOLDER_ORDER.map((id) => [id, id === "scheduled" ? 0 : folderCount(messages.items, id, blocked)])),
    [messages.items, blocked],
  );
  const inboxCount = counts.get("inbox") ?? 0;
  const inInbox = !currentLabel && folder === "inbox";
  const title = currentLabel ? currentLabel.text : tr(`email.folder.${folder}`, FOLDER_TITLES[folder]);

  return (
    <div className="view email-view">
      <div className="mail">
        <aside className="mbox" style={{ width: rail.width }}>
          <p className="mboxtitle">{tr("email.rail.title", "Mailbox")}</p>
          <button type="button" className="composebtn" onClick={compose.openCompose}>
            <Icon name="plus" />
            {tr("email.rail.compose", "Compose")}
          </button>
          <nav className="folds">
            {FOLDER_ORDER.map((id) => {
              const count = counts.get(id) ?? 0;
              const on = !currentLabel && folder === id;
              return (
                <button key={id} type="button" className={on ? "fold on" : "fold"} aria-current={on || undefined} onClick={() => selectFolder(id)}>
                  <Icon name={id} />
                  <span className="ftitle">{tr(`email.folder.${id}`, FOLDER_TITLES[id])}</span>
                  {count > 0 && <span className={id === "inbox" ? "ct hot" : "ct"}>{count}</span>}
                </button>
              );
            })}
          </nav>
          <LabelsSection
            tr={tr}
            labels={labels.items}
            messages={messages.items}
            currentLabelId={currentLabel?.id ?? null}
            editing={labelEditing}
            setEditing={setLabelEditing}
            onSelect={selectLabel}
            onCreate={createLabel}
            onRename={renameLabel}
            onDelete={deleteLabel}
          />
          <AccountBox
            tr={tr}
            accounts={accounts.items}
            active={mailbox.account}
            menuOpen={acctMenuOpen}
            confirmingId={confirmingAcct}
            onToggleMenu={() => {
              setAcctMenuOpen((v) => !v);
              setConfirmingAcct(null);
            }}
            onChoose={(id) => {
              mailbox.chooseAccount(id);
              setAcctMenuOpen(false);
            }}
            onAdd={() => {
              setAcctMenuOpen(false);
              setConfirmingAcct(null);
              setup.openAddAccount();
            }}
            onEdit={(account) => {
              setAcctMenuOpen(false);
              setConfirmingAcct(null);
              setup.openEditAccount(account);
            }}
            onAskRemove={setConfirmingAcct}
            onRemove={(id) => {
              setConfirmingAcct(null);
              if (mailbox.removeAccount(id)) toast.show(tr("email.toast.acctRemoved", "Account removed (local)"));
            }}
          />
        </aside>
        <div className="pane-resizer rail-resizer" onMouseDown={rail.onResizerMouseDown} onDoubleClick={rail.onResizerDoubleClick} />
        <section className="mlist" style={{ width: list.width }}>
          <MessageList
            tr={tr}
            title={title}
            folder={folder}
            inInbox={inInbox}
            unread={inboxCount}
            listed={listed}
            labels={labels.items}
            hasLabel={currentLabel !== undefined}
            hasSamples={messages.items.some((m) => m.sample)}
            selectedId={shownId}
            onMarkAllRead={() => {
              if (inboxCount === 0) return;
              ops.markAllRead();
              toast.show(tr("email.toast.markedRead", "Marked all as read"));
            }}
            onClearSamples={() => {
              ops.clearSampleMessages();
              toast.show(tr("email.toast.sampleCleared", "Sample data cleared"));
            }}
            onOpen={openRow}
            onToggleStar={ops.toggleStar}
          />
        </section>
        <div className="pane-resizer list-resizer" onMouseDown={list.onResizerMouseDown} onDoubleClick={list.onResizerDoubleClick} />
        <section className="read">
          <ReadingPane
            tr={tr}
            message={selected}
            labels={labels.items}
            blocked={selected ? isBlocked(selected, blocked) : false}
            moreOpen={moreOpen}
            setMoreOpen={setMoreOpen}
            summaryOpen={summaryOpen}
            summary={selected ? summaries.entries[selected.id] : undefined}
            reply={reply}
            act={act}
          />
        </section>
        {compose.open && <ComposeWindow tr={tr} compose={compose} signature={mailbox.signature} setSignature={mailbox.setSignature} />}
        {setup.open && <AccountDialog tr={tr} setup={setup} />}
        {toast.value && (
          <div className="emailtoast" role="status">
            <Icon name="check" />
            {toast.value}
          </div>
        )}
      </div>
    </div>
  );
}
