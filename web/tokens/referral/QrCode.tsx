import QRCode from "qrcode";
import { useEffect, useState } from "react";
import { useReferralText } from "./useReferralText";

/** The invite link as a QR Code image; "Generating…" until it exists or when encoding fails. */
export function QrCode({ link }: { link: string | null }) {
  const { tr } = useReferralText();
  const [image, setImage] = useState<string | null>(null);
  useEffect(() => {
    setImage(null);
    if (!link) return;
    let alive = true;
    QRCode.toDataURL(link, { errorCorrectionLevel: "M", margin: 1, width: 320, type: "image/png" })
      .then((url) => alive && setImage(url))
      .catch(() => {});
    return () => {
      alive = false;
    };
  }, [link]);
  const caption = tr("referral.qr.caption");
  return (
    <div className="qrwrap">
      <div className="qr">
        {image ? <img className="qrimg" src={image} alt={caption} /> : <span className="qrloading">{tr("referral.qr.generating")}</span>}
      </div>
      <div className="qcap">{caption}</div>
    </div>
  );
}
