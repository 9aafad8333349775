// The context menu, the name dialog, the trash confirmation and the toast.
import { useEffect, useRef, type ReactNode } from "react";
import { buttonRole } from "./buttonRole";
import { CopyIcon, EditIcon, EyeIcon, OpenIcon, PinIcon, ScissorsIcon, SparkleIcon, TrashIcon } from "./icons";
import type { FilesText } from "./useFilesText";

export type MenuAction = "qv" | "open" | "reveal" | "rename" | "cut" | "copy" | "hide" | "unhide" | "trash" | "ai";

export interface ContextMenuState {
  open: boolean;
  x: number;
  y: number;
  path: string | null;
}

const MENU_SIZE = 200;

/** Where a menu opened at the pointer sits so that it stays inside the window. */
export function menuPosition(x: number, y: number, width: number, height: number): { x: number; y: number } {
  return {
    x: x + MENU_SIZE > width ? width - MENU_SIZE - 8 : x,
    y: y + MENU_SIZE > height ? height - MENU_SIZE - 8 : y,
  };
}

export function ContextMenu({ tx, menu, isHidden, onAction }: { tx: FilesText; menu: ContextMenuState; isHidden: boolean; onAction: (a: MenuAction) => void }) {
  if (!menu.open) return null;
  const item = (action: MenuAction, icon: ReactNode, label: string, cls = "ci", hint?: string) => (
    <span className={cls} {...buttonRole(() => onAction(action))} role="menuitem">
      {icon}
      {label}
      {hint ? <span className="kk">{hint}</span> : null}
    </span>
  );
  return (
    <div className="ctxmenu open" role="menu" style={{ left: menu.x, top: menu.y }} onClick={(e) => e.stopPropagation()}>
      {item("qv", <EyeIcon />, tx("files.ctx.quickLook", "Quick look"), "ci", "Space")}
      {item("open", <OpenIcon />, tx("files.ctx.openExternal", "Open in external app"))}
      {item("reveal", <PinIcon />, tx("files.ctx.reveal", "Show in file manager"))}
      <div className="cdiv" />
      {item("rename", <EditIcon />, tx("files.rename", "Rename"))}
      {item("cut", <ScissorsIcon />, tx("files.cut", "Cut"))}
      {item("copy", <CopyIcon />, tx("files.copy", "Copy"))}
      {isHidden
        ? item("unhide", <EyeIcon />, tx("files.unhide", "Unhide"))
        : item("hide", <EyeIcon crossed />, tx("files.ctx.hide", "Hide from view"))}
      {item("trash", <TrashIcon />, tx("files.moveToTrash", "Move to Trash"), "ci danger")}
      <div className="cdiv" />
      {item("ai", <SparkleIcon />, tx("files.ctx.askAI", "Ask AI about this file"), "ci ai")}
    </div>
  );
}

/** A modal card over the whole window; a click on the backdrop closes it. */
export function Modal({ onClose, children, cls = "fsmcard" }: { onClose: () => void; children: ReactNode; cls?: string }) {
  return (
    <div className="fsmodal" onClick={onClose}>
      <div className={cls} role="dialog" aria-modal="true" onClick={(e) => e.stopPropagation()}>
        {children}
      </div>
    </div>
  );
}

export interface NameDialogState {
  mode: "create" | "rename";
  value: string;
  target?: { path: string; name: string };
}

export function NameDialog({ tx, dialog, onChange, onSubmit, onClose }: { tx: FilesText; dialog: NameDialogState; onChange: (v: string) => void; onSubmit: () => void; onClose: () => void }) {
  const input = useRef<HTMLInputElement>(null);
  useEffect(() => input.current?.focus(), []);
  const create = dialog.mode === "create";
  return (
    <Modal onClose={onClose}>
      <h3>{create ? tx("files.newFolder", "New folder") : tx("files.rename", "Rename")}</h3>
      <input
        ref={input}
        className="fsminp"
        value={dialog.value}
        placeholder={create ? tx("files.modal.folderName", "Folder name…") : tx("files.modal.newName", "New name…")}
        onChange={(e) => onChange(e.target.value)}
        onKeyDown={(e) => {
          if (e.nativeEvent.isComposing || e.keyCode === 229) return;
          if (e.key === "Enter") onSubmit();
          else if (e.key === "Escape") onClose();
        }}
      />
      <div className="fsmbtns">
        <button type="button" className="fsmbtn" onClick={onClose}>
          {tx("files.cancel", "Cancel")}
        </button>
        <button type="button" className="fsmbtn primary" onClick={onSubmit}>
          {create ? tx("files.create", "Create") : tx("files.save", "Save")}
        </button>
      </div>
    </Modal>
  );
}

export function TrashConfirm({ tx, names, onConfirm, onCancel }: { tx: FilesText; names: string[]; onConfirm: () => void; onCancel: () => void }) {
  const trash = <b>{tx("files.trashConfirm.trashWord", "Trash")}</b>;
  return (
    <Modal onClose={onCancel}>
      <h3>{tx("files.trashConfirm.title", "Move to Trash?")}</h3>
      <p className="fsmtext">
        {names.length === 1 ? (
          <>
            “{names[0]}” {tx("files.trashConfirm.onePre", "will be moved to your system")} {trash} {tx("files.trashConfirm.onePost", "— it can be restored.")}
          </>
        ) : (
          <>
            {names.length} {tx("files.trashConfirm.manyPre", "items will be moved to your system")} {trash} {tx("files.trashConfirm.manyPost", "— they can be restored.")}
          </>
        )}
      </p>
      <div className="fsmbtns">
        <button type="button" className="fsmbtn" onClick={onCancel}>
          {tx("files.cancel", "Cancel")}
        </button>
        <button type="button" className="fsmbtn danger" onClick={onConfirm}>
          {tx("files.moveToTrash", "Move to Trash")}
        </button>
      </div>
    </Modal>
  );
}

export interface FilesToast {
  text: string;
  error: boolean;
}

export function Toast({ toast }: { toast: FilesToast | null }) {
  if (!toast) return null;
  return (
    <div className={toast.error ? "fstoast err" : "fstoast"} role={toast.error ? "alert" : "status"}>
      {toast.text}
    </div>
  );
}
