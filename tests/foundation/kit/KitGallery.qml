import QtQuick
import Halcyne

// Every piece of the kit on the backdrop, for screenshots. `page` picks one of two pages.
BrandBackdrop {
    id: gallery
    property int page: 0
    readonly property bool wide: width >= 900
    property int chooserValue: 50

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: pageColumn.implicitHeight + 48
        interactive: false

        ContentWidthBox {
            x: 0
            y: 24
            width: gallery.width
            maxWidth: 1120

            Column {
                id: pageColumn
                x: 24
                width: parent.width - 48
                spacing: 18

                GradientPageHeader {
                    width: parent.width
                    eyebrow: gallery.page === 0 ? "Design kit" : "Brand and motion"
                    title: gallery.page === 0 ? "Family overview" : "Protected and calm"
                    subtitle: "Everything a parent needs, in one place."
                    PrimaryButton { label: "Add child"; icon: "add"; action: function() {} }
                }

                Loader {
                    width: parent.width
                    sourceComponent: gallery.page === 0 ? kitPage : brandPage
                }
            }
        }
    }

    Component {
        id: kitPage
        Column {
            width: pageColumn.width
            spacing: 18
            ResponsiveGrid {
                columns: gallery.wide ? 2 : 1
                horizontalGap: 18
                verticalGap: 18
                SectionCard {
                    title: "Children"
                    icon: "person"
                    trailing: StatusPill { label: "2 active"; tint: "#2BA673"; icon: "check" }
                    Column {
                        width: parent.width
                        spacing: 14
                        CaptionText { text: "Avatars" }
                        Row {
                            spacing: 14
                            LetterAvatar { name: "emma"; size: 52; badgeCount: 2 }
                            LetterAvatar { name: "\u00e9mile"; size: 52 }
                            LetterAvatar { name: "Noah"; size: 52 }
                            LetterAvatar { name: ""; size: 52 }
                        }
                        Row {
                            spacing: 10
                            StatusPill { label: "Protected"; tint: "#2BA673"; icon: "shield" }
                            StatusPill { label: "Paused"; tint: "#FF7A6B" }
                            StatusPill { label: "Offline"; tint: Theme.mutedText; icon: "block" }
                        }
                    }
                }
                SectionCard {
                    title: "Ask for time"
                    icon: "schedule"
                    DurationChooser {
                        width: parent.width
                        value: gallery.chooserValue
                        presets: [15, 30, 45, 60, 90]
                        max: 240
                        onChosen: (minutes) => gallery.chooserValue = minutes
                    }
                }
                SectionCard {
                    title: "Pick a child"
                    icon: "apps"
                    Flow {
                        width: parent.width
                        spacing: 12
                        ChildChoiceTile { child: ({ name: "Emma", age_band: "8-12" }); selected: true; action: function() {} }
                        ChildChoiceTile { child: ({ name: "Noah" }); current: true; action: function() {} }
                        ChildChoiceTile { child: null; action: function() {} }
                    }
                }
                SectionCard {
                    title: "Buttons and badges"
                    icon: "star"
                    Column {
                        width: parent.width
                        spacing: 14
                        Flow {
                            width: parent.width
                            spacing: 12
                            PrimaryButton { label: "Approve"; icon: "check"; action: function() {} }
                            PrimaryButton { label: "Saving\u2026"; busy: true }
                            PrimaryButton { label: "Send"; icon: "arrow_forward" }
                        }
                        Row {
                            spacing: 12
                            IconBadge { icon: "shield"; size: 44 }
                            IconBadge { icon: "notifications"; size: 44; tint: "#FF7A6B" }
                            IconBadge { icon: "lock"; size: 44; filled: true }
                            IconBadge { icon: "devices"; size: 44; filled: true; tint: "#B03FD9" }
                            BusyLabel { text: "Signing in"; busy: true; anchors.verticalCenter: parent.verticalCenter }
                        }
                        Row {
                            spacing: 10
                            SelectablePill { label: "Selected"; selected: true; width: 130 }
                            SelectablePill { label: "Not selected"; width: 130 }
                        }
                    }
                }
                SectionCard {
                    title: "Activity"
                    icon: "notifications"
                    Column {
                        width: parent.width
                        Repeater {
                            model: ["Blocked a game site", "Asked for 30 min", "Bedtime started"]
                            Row {
                                required property int index
                                required property string modelData
                                spacing: 12
                                IconTile { tint: ["#E5484D", "#5B34E0", "#B03FD9"][index]; icon: ["block", "schedule", "lock"][index]; isLast: index === 2; height: 52 }
                                Text { text: modelData; color: Theme.foreground; font: Theme.bodyMedium.font; y: 6 }
                            }
                        }
                    }
                }
                SectionCard {
                    title: "No requests"
                    EmptyState { width: parent.width; icon: "inbox"; title: "No requests yet"; subtitle: "Requests from your children show up here." }
                }
            }
            AppearAnimation {
                width: parent.width
                index: 2
                IconTitleHeader { width: parent.width; icon: "shield"; title: "Pause protection"; subtitle: "For how long should the device stay open?" }
            }
        }
    }

    Component {
        id: brandPage
        Column {
            width: pageColumn.width
            spacing: 18
            PageFrame {
                width: parent.width
                cornerRadius: 28
                padding: 24
                Column {
                    width: parent.width
                    spacing: 16
                    Item {
                        width: parent.width
                        height: 48
                        Row {
                            spacing: 14
                            BrandGlyph { size: 44 }
                            Wordmark { overDark: true; wordScale: 1.4; anchors.verticalCenter: parent.verticalCenter }
                        }
                        MakerLockup {
                            visible: gallery.wide
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            overDark: true
                            showCaption: true
                            logoHeight: 22
                        }
                    }
                    ResponsiveGrid {
                        columns: 3
                        horizontalGap: 12
                        verticalGap: 12
                        StatTile { value: 128; label: "Sites blocked today"; icon: "block"; tint: "#E5484D"; index: 0; action: function() {} }
                        StatTile { value: 7; label: "Apps stopped today"; icon: "apps"; tint: "#5B34E0"; index: 1; action: function() {} }
                        StatTile { value: 3; label: "Requests waiting"; icon: "inbox"; tint: "#B03FD9"; index: 2; showDot: true; action: function() {} }
                    }
                }
            }
            ResponsiveGrid {
                columns: gallery.wide ? 3 : 1
                horizontalGap: 18
                verticalGap: 18
                SectionCard {
                    title: "Rings"
                    icon: "timer"
                    Row {
                        spacing: 18
                        AnimatedGauge { value: 0.68; size: 120; strokeWidth: 9
                            Text { text: "68 %"; color: Theme.foreground; font: KitRules.font(20, 700, -0.4, true) } }
                        GlowPulse { size: 110; anchors.verticalCenter: parent.verticalCenter
                            IconBadge { icon: "wifi"; size: 44; filled: true } }
                    }
                }
                SectionCard {
                    title: "All set"
                    icon: "check"
                    Row {
                        spacing: 6
                        RingSweep { }
                        PageFrame {
                            anchors.verticalCenter: parent.verticalCenter
                            cornerRadius: 22
                            padding: 14
                            FloatingGlyph { windowWidth: 600 }
                        }
                    }
                }
                SectionCard {
                    title: "Brand"
                    icon: "star"
                    Column {
                        spacing: 14
                        Row {
                            spacing: 14
                            BrandMark { size: 56 }
                            Wordmark { anchors.verticalCenter: parent.verticalCenter; wordScale: 1.3 }
                        }
                        MakerLockup { logoHeight: 26; showCaption: true }
                        Row {
                            spacing: 8
                            PulsingDot { tint: "#2BA673"; size: 10 }
                            Text { text: "Live"; color: Theme.foreground; font: Theme.bodyMedium.font; anchors.verticalCenter: parent.verticalCenter }
                        }
                    }
                }
            }
            PageLoadingSkeleton { width: parent.width; height: 420; interactive: false }
        }
    }
}
