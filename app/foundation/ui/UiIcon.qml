import QtQuick
import Halcyne

// The few line icons of the interface foundation, drawn at any size in one colour:
// "remove", "crop_square", "filter_none", "close", "light_mode", "brightness_auto",
// "dark_mode", "search", "expand_more", "cloud_off".
Canvas {
    id: icon

    property string name
    property color color: Theme.foreground
    property real size: 24

    implicitWidth: size
    implicitHeight: size
    onNameChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        const s = Math.min(width, height) / 24;
        ctx.save();
        ctx.translate((width - 24 * s) / 2, (height - 24 * s) / 2);
        ctx.scale(s, s);
        ctx.strokeStyle = icon.color;
        ctx.fillStyle = icon.color;
        ctx.lineWidth = 2;
        ctx.lineCap = "round";
        ctx.lineJoin = "round";
        ctx.beginPath();
        switch (icon.name) {
        case "remove":
            ctx.moveTo(5, 12); ctx.lineTo(19, 12); ctx.stroke();
            break;
        case "crop_square":
            ctx.lineWidth = 1.8;
            ctx.rect(5, 5, 14, 14); ctx.stroke();
            break;
        case "filter_none":
            ctx.lineWidth = 1.8;
            ctx.rect(4, 8, 12, 12); ctx.stroke();
            ctx.beginPath();
            ctx.moveTo(8, 5); ctx.lineTo(8, 4); ctx.lineTo(20, 4); ctx.lineTo(20, 16); ctx.lineTo(19, 16);
            ctx.stroke();
            break;
        case "close":
            ctx.moveTo(6, 6); ctx.lineTo(18, 18); ctx.moveTo(18, 6); ctx.lineTo(6, 18); ctx.stroke();
            break;
        case "light_mode":
            ctx.arc(12, 12, 4, 0, 2 * Math.PI); ctx.fill();
            for (let i = 0; i < 8; ++i) {
                const a = i * Math.PI / 4;
                ctx.beginPath();
                ctx.moveTo(12 + 7 * Math.cos(a), 12 + 7 * Math.sin(a));
                ctx.lineTo(12 + 9.5 * Math.cos(a), 12 + 9.5 * Math.sin(a));
                ctx.stroke();
            }
            break;
        case "brightness_auto":
            ctx.arc(12, 12, 8.5, 0, 2 * Math.PI); ctx.stroke();
            ctx.beginPath();
            ctx.lineWidth = 1.8;
            ctx.moveTo(8.5, 16.5); ctx.lineTo(12, 7.5); ctx.lineTo(15.5, 16.5);
            ctx.moveTo(9.8, 13.3); ctx.lineTo(14.2, 13.3);
            ctx.stroke();
            break;
        case "dark_mode":
            ctx.moveTo(19.5, 14.5);
            ctx.arc(12, 12, 8, -0.32 * Math.PI + 0.64 * Math.PI, -0.32 * Math.PI + 0.64 * Math.PI, false);
            ctx.beginPath();
            ctx.arc(12, 12, 8, 0, 2 * Math.PI);
            ctx.fill();
            ctx.globalCompositeOperation = "destination-out";
            ctx.beginPath();
            ctx.arc(16.5, 8, 6.5, 0, 2 * Math.PI);
            ctx.fill();
            ctx.globalCompositeOperation = "source-over";
            break;
        case "search":
            ctx.arc(10.5, 10.5, 6, 0, 2 * Math.PI); ctx.stroke();
            ctx.beginPath(); ctx.moveTo(15, 15); ctx.lineTo(20, 20); ctx.stroke();
            break;
        case "expand_more":
            ctx.moveTo(7, 10); ctx.lineTo(12, 15); ctx.lineTo(17, 10); ctx.stroke();
            break;
        case "cloud_off":
            ctx.moveTo(7, 18);
            ctx.lineTo(17.5, 18);
            ctx.arc(17.5, 14.5, 3.5, Math.PI / 2, -Math.PI / 2, true);
            ctx.arc(12, 10.5, 5.5, -0.1 * Math.PI, -Math.PI, true);
            ctx.arc(7, 14, 4, -Math.PI / 2, Math.PI / 2, true);
            ctx.stroke();
            ctx.beginPath(); ctx.moveTo(4, 4); ctx.lineTo(20, 20); ctx.stroke();
            break;
        }
        ctx.restore();
    }
}
