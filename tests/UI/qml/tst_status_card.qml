import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Morvane.UI

// The status card: its texts laid out in every language, the orb's round button, and the
// phase change that moves the card's looks together.
Item {
    id: scene
    width: 400
    height: 400

    Component {
        id: cardComponent
        // As wide as in the popover.
        HeroCard {
            x: 14
            y: 14
            width: 340
            engine: fixture.engine
            stats: fixture.stats
        }
    }

    FontMetrics {
        id: titleMetrics
    }

    TestCase {
        name: "StatusCard"
        when: windowShown

        function init() {
            fixture.reset();
            mouseMove(scene, scene.width - 1, scene.height - 1);
        }

        function card() {
            const view = createTemporaryObject(cardComponent, scene);
            verify(view);
            waitForRendering(view);
            return view;
        }

        // The first and last rows, in `item`'s coordinates, where `item` is drawn over the
        // scene: the rows that change when it is hidden. (A grab takes an item's rectangle in
        // its parent's coordinates out of the window: so the scene's, then the item's part.)
        function drawnRows(item) {
            const box = item.mapToItem(scene, 0, 0);
            const shown = grabImage(scene);
            const opacity = item.opacity;
            item.opacity = 0;
            const hidden = grabImage(scene);
            item.opacity = opacity;
            let first = -1, last = -1;
            for (let y = 0; y < item.height; ++y) {
                for (let x = 0; x < item.width; ++x) {
                    const sx = box.x + x, sy = box.y + y;
                    if (shown.red(sx, sy) !== hidden.red(sx, sy) || shown.green(sx, sy) !== hidden.green(sx, sy)
                            || shown.blue(sx, sy) !== hidden.blue(sx, sy)) {
                        if (first < 0)
                            first = y;
                        last = y;
                        break;
                    }
                }
            }
            return { first: first, last: last };
        }

        function test_detailSitsUnderTheTitlesLastDrawnLine_data() {
            return [
                { tag: "German", language: "de", lines: 1 },
                { tag: "English", language: "en", lines: 1 },
                { tag: "French, wrapped", language: "fr", lines: 2 },
                { tag: "Polish, wrapped", language: "pl", lines: 2 },
                { tag: "Japanese", language: "ja", lines: 1 },
                { tag: "longer than two lines, cut", language: "de", lines: 2,
                  title: "Wartet auf eine Anwendung, die gerade nicht läuft, und auf noch mehr" },
            ];
        }

        function test_detailSitsUnderTheTitlesLastDrawnLine(data) {
            fixture.enterState("appCondition");
            verify(fixture.setLanguage(data.language));
            if (data.title)
                fixture.replaceText("Wartet auf App", data.title);
            const view = card();
            const title = findChild(view, "title"), detail = findChild(view, "detail");
            tryCompare(title, "opacity", 1);
            verify(!detail.truncated, detail.text);

            titleMetrics.font = title.font;
            const rows = drawnRows(title);
            verify(rows.last > 0, "nothing drawn of " + title.text);
            const inkBottom = title.mapToItem(view, 0, rows.last + 1).y;
            const detailTop = detail.mapToItem(view, 0, 0).y;
            // 4 under the last line's bottom: a little more beneath letters without descenders.
            const gap = detailTop - inkBottom;
            verify(gap >= 2 && gap <= 4 + titleMetrics.descent + 1,
                   "detail " + gap + " under the title's last drawn line");
            // Its lines drawn at full size, not shrunk onto fewer.
            compare(title.lineCount, data.lines, title.text);
            verify(rows.last - rows.first > (data.lines - 1) * titleMetrics.height + titleMetrics.ascent / 2,
                   "drawn " + rows.first + "–" + rows.last);
        }

        // A detail that needs three lines is cut at the end of the second.
        function test_detailHasAtMostTwoLines() {
            fixture.replaceText("Dein Computer darf schlafen.",
                                "Dein Computer darf schlafen, so lange es will, und danach noch einmal "
                                + "so lange, bis diese Zeile nicht mehr in zwei Zeilen passt.");
            const view = card();
            const detail = findChild(view, "detail");
            verify(detail.truncated);
            compare(detail.lineCount, 2);
            verify(detail.height < 2.5 * detail.font.pixelSize * 1.5, "detail " + detail.height + " high");
        }

        // Each detail the card can show, in each language, fits its two lines.
        function test_everyDetailFitsInEveryLanguage_data() {
            const languages = ["de", "en", "fr", "es", "it", "nl", "pt_BR", "pl", "ja", "ko", "zh_Hans", "zh_Hant"];
            const details = [
                { context: "morvane::HeroCardTexts", text: "Dein Computer darf schlafen." },
                { context: "morvane::HeroCardTexts", text: "Übernimmt in %1, wenn du nichts tust.", arg: "59:59" },
                { context: "morvane::HeroCardTexts", text: "Nächste Bewegung in %1", arg: "59:59" },
                { context: "morvane::HeroCardTexts", text: "Bewegt gerade …" },
                { context: "morvane::JiggleEngine", text: "Zeitplan beendet – bis zum nächsten Mal." },
                { context: "morvane::JiggleEngine", text: "Auto-Stopp erreicht." },
                { context: "morvane::JiggleEngine", text: "Timer abgelaufen." },
                { context: "morvane::JiggleEngine", text: "Arbeitsphase beendet." },
                { context: "morvane::JiggleEngine", text: "Gestoppt: Akku bei %1.", arg: "100 %" },
                { context: "morvane::JiggleEngine", text: "Der X-Server bietet die XTest-Erweiterung nicht an." },
                { context: "morvane::JiggleEngine", text: "Der Bildschirm ist gesperrt." },
                { context: "morvane::JiggleEngine", text: "Der Computer schläft gerade." },
                { context: "morvane::JiggleEngine", text: "Die App-Bedingung ist gerade nicht erfüllt." },
            ];
            return languages.map(language => ({ tag: language, language: language, details: details }));
        }

        function test_everyDetailFitsInEveryLanguage(data) {
            const view = card();
            const detail = findChild(view, "detail");
            for (const entry of data.details) {
                fixture.reset();
                verify(fixture.setLanguage(data.language));
                let text = qsTranslate(entry.context, entry.text);
                if (entry.arg)
                    text = text.arg(entry.arg);
                // Shown where the card shows a detail, with the card's own layout.
                fixture.replaceText("Dein Computer darf schlafen.", text);
                view.model.refresh();
                compare(detail.text, text);
                verify(!detail.truncated, text);
            }
        }

        // The orb's circle, drawn ring included, is where the pointer hovers and clicks; the
        // corners of its square are not.
        function test_orbIsTheWholeCircle_data() {
            return [
                { tag: "on the ring right of the centre", dx: 41, dy: 0, inside: true },
                { tag: "on the ring below the centre", dx: 0, dy: 42, inside: true },
                { tag: "on the ring, upper left", dx: -30, dy: -30, inside: true },
                { tag: "corner, lower right", dx: 34, dy: 34, inside: false },
                { tag: "corner, upper left", dx: -41, dy: -41, inside: false },
            ];
        }

        function test_orbIsTheWholeCircle(data) {
            const view = card();
            const orb = findChild(view, "orb"), face = findChild(orb, "face");
            const button = findChild(orb, "orbButton");
            const x = orb.width / 2 + data.dx, y = orb.height / 2 + data.dy;

            mouseMove(orb, x, y);
            if (data.inside) {
                tryVerify(() => orb.hovering, 2000, "not hovering");
                tryCompare(face, "scale", 1.04);
                tryVerify(() => button.ToolTip.visible, 2000, "no tooltip");
            } else {
                wait(800);
                verify(!orb.hovering, "hovering outside the circle");
                compare(face.scale, 1);
                verify(!button.ToolTip.visible, "tooltip outside the circle");
            }

            mouseClick(orb, x, y);
            compare(fixture.engine.isEnabled, data.inside);
        }

        // Every look that follows the phase moves from the old to the new one at the same pace,
        // starting where the old one stood: none snaps, none lags or leads.
        function test_phaseChangeMovesTogether_data() {
            return [
                { tag: "switching on", from: "off", change: () => fixture.engine.startWithoutLimit() },
                { tag: "switching off", from: "waiting", change: () => fixture.engine.stop() },
                { tag: "pausing", from: "waiting", change: () => {
                    fixture.setPermission(false);
                    fixture.engine.focusChanged(false); // runs a tick, which pauses
                } },
            ];
        }

        function test_phaseChangeMovesTogether(data) {
            fixture.enterState(data.from);
            const view = card();
            const orb = findChild(view, "orb");
            const opacityOf = item => item.visible ? item.opacity : 0;
            const colourOf = item => [item.color.r, item.color.g, item.color.b, item.color.a];
            // Looks that animate in place, then the ones that cross-fade from a new item.
            const steady = {
                "card tint": () => colourOf(findChild(view, "tint")),
                "glow": () => opacityOf(findChild(orb, "glow")),
                "ring": () => opacityOf(findChild(orb, "ring")),
                "resting ring": () => opacityOf(findChild(orb, "restingRing")),
                "symbol": () => colourOf(findChild(orb, "symbol")),
            };
            const crossFading = {
                "body": () => opacityOf(findChild(orb, "body")),
                "title": () => opacityOf(findChild(view, "title")),
            };
            const looks = Object.assign({}, steady, crossFading);
            const read = () => {
                const values = {};
                for (const name in looks)
                    values[name] = [].concat(looks[name]());
                return values;
            };
            waitForRendering(view, 1000);
            const before = read();

            data.change();
            const began = Date.now();
            const samples = [read()];
            let end = null;
            while (end === null && Date.now() - began < 5000) {
                wait(10);
                samples.push(read());
                const n = samples.length;
                if (Date.now() - began > 450
                        && JSON.stringify(samples[n - 1]) === JSON.stringify(samples[n - 4]))
                    end = samples[n - 1];
            }
            verify(end !== null, "the looks never settled");

            // Nothing moved before the animations' first frame (but for a colour's rounding).
            for (const name in steady) {
                verify(samples[0][name].every((v, k) => Math.abs(v - before[name][k]) < 0.01),
                       name + " snapped from " + before[name] + " to " + samples[0][name]);
            }

            // The share of its way each changing look has gone, in each sample: a look in place
            // from where it stood, a new item from nothing.
            const start = Object.assign({}, before);
            for (const name in crossFading)
                start[name] = [0];
            const changing = Object.keys(looks).filter(name => {
                return start[name].some((v, k) => Math.abs(end[name][k] - v) > 0.05);
            });
            verify(changing.indexOf("card tint") >= 0 && changing.indexOf("title") >= 0
                   && changing.indexOf("body") >= 0, "only " + changing.join(", ") + " changed");
            const progress = (values, name) => {
                let k = 0;
                for (let j = 1; j < values[name].length; ++j) {
                    if (Math.abs(end[name][j] - start[name][j]) > Math.abs(end[name][k] - start[name][k]))
                        k = j;
                }
                return (values[name][k] - start[name][k]) / (end[name][k] - start[name][k]);
            };
            let midway = 0;
            for (const sample of samples) {
                const shares = changing.map(name => progress(sample, name));
                const spread = Math.max(...shares) - Math.min(...shares);
                verify(spread < 0.06, changing.map((n, k) => n + " " + shares[k].toFixed(2)).join(", "));
                if (shares[0] > 0.1 && shares[0] < 0.9)
                    ++midway;
            }
            verify(midway > 0, "no frame between the old and the new look");
        }
    }
}
