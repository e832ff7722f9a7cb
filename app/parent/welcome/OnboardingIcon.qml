import QtQuick
import Halcyne

// The line icons of the first-run and account screens, drawn at any size in one colour:
// "admin_panel_settings", "child_care", "visibility", "error", "arrow_back",
// "arrow_forward".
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
        case "admin_panel_settings":
            // An outlined shield with a person inside.
            ctx.moveTo(12, 2.8); ctx.lineTo(19.5, 5.8); ctx.lineTo(19.5, 11.3);
            ctx.bezierCurveTo(19.5, 16, 16.3, 19.7, 12, 21.2);
            ctx.bezierCurveTo(7.7, 19.7, 4.5, 16, 4.5, 11.3);
            ctx.lineTo(4.5, 5.8); ctx.closePath(); ctx.stroke();
            ctx.beginPath(); ctx.arc(12, 9.8, 2.3, 0, 2 * Math.PI); ctx.stroke();
            ctx.beginPath(); ctx.moveTo(8.2, 16.6);
            ctx.bezierCurveTo(9, 14.2, 15, 14.2, 15.8, 16.6); ctx.stroke();
            break;
        case "child_care":
            // A small face with a curl of hair.
            ctx.arc(12, 13, 8, 0, 2 * Math.PI); ctx.stroke();
            ctx.beginPath(); ctx.moveTo(10.2, 5.2); ctx.bezierCurveTo(10.5, 2.8, 13.8, 2.6, 13.9, 4.6); ctx.stroke();
            ctx.beginPath(); ctx.arc(9.2, 12, 1.1, 0, 2 * Math.PI); ctx.fill();
            ctx.beginPath(); ctx.arc(14.8, 12, 1.1, 0, 2 * Math.PI); ctx.fill();
            ctx.beginPath(); ctx.arc(12, 14.6, 3, 0.15 * Math.PI, 0.85 * Math.PI); ctx.stroke();
            break;
        case "visibility":
            ctx.moveTo(2.5, 12);
            ctx.bezierCurveTo(5, 7, 8.5, 5, 12, 5);
            ctx.bezierCurveTo(15.5, 5, 19, 7, 21.5, 12);
            ctx.bezierCurveTo(19, 17, 15.5, 19, 12, 19);
            ctx.bezierCurveTo(8.5, 19, 5, 17, 2.5, 12);
            ctx.closePath(); ctx.stroke();
            ctx.beginPath(); ctx.arc(12, 12, 3.2, 0, 2 * Math.PI); ctx.stroke();
            break;
        case "error":
            ctx.arc(12, 12, 9, 0, 2 * Math.PI); ctx.stroke();
            ctx.beginPath(); ctx.moveTo(12, 7.2); ctx.lineTo(12, 12.8); ctx.stroke();
            ctx.beginPath(); ctx.arc(12, 16.4, 1.2, 0, 2 * Math.PI); ctx.fill();
            break;
        case "arrow_back":
            ctx.moveTo(19, 12); ctx.lineTo(5, 12); ctx.moveTo(11, 6); ctx.lineTo(5, 12); ctx.lineTo(11, 18);
            ctx.stroke();
            break;
        case "arrow_forward":
            ctx.moveTo(5, 12); ctx.lineTo(19, 12); ctx.moveTo(13, 6); ctx.lineTo(19, 12); ctx.lineTo(13, 18);
            ctx.stroke();
            break;
        }
        ctx.restore();
    }
}
