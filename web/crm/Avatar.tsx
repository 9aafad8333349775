import { avatarBackground, type CrmContact } from "./records";

export function Avatar({ contact, large }: { contact: CrmContact; large?: boolean }) {
  return (
    <span className={`crm-av${large ? " lg" : ""}`} style={{ background: avatarBackground(contact) }} aria-hidden="true">
      {contact.init}
    </span>
  );
}
