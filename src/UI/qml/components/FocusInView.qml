// Scrolls `flickable` so that the item with the keyboard focus stays in sight as Tab walks on.
import QtQuick

Item {
    id: follower

    property Flickable flickable: null
    readonly property real margin: 8

    function reveal(item) {
        if (!flickable || !item)
            return;
        let inside = false;
        for (let p = item; p; p = p.parent) {
            if (p === flickable.contentItem) {
                inside = true;
                break;
            }
        }
        if (!inside)
            return;
        const at = item.mapToItem(flickable.contentItem, 0, 0, item.width, item.height);
        const top = flickable.contentY, bottom = flickable.contentY + flickable.height;
        const highest = Math.max(0, flickable.contentHeight - flickable.height);
        if (at.y - margin < top)
            flickable.contentY = Math.max(0, at.y - margin);
        else if (at.y + at.height + margin > bottom)
            flickable.contentY = Math.min(highest, at.y + at.height + margin - flickable.height);
    }

    Connections {
        target: follower.Window.window
        function onActiveFocusItemChanged() {
            follower.reveal(follower.Window.window.activeFocusItem);
        }
    }
}
