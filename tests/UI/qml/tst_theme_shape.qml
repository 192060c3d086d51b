import QtQuick
import QtTest
import Morvane.UI

Item {
    id: scene
    width: 200
    height: 200

    Component {
        id: shapeComponent
        ThemeShape {
            width: 40
            height: 40
        }
    }

    TestCase {
        name: "ThemeShape"
        when: windowShown

        function near(actual, expected) {
            return Math.abs(actual.r - expected.r) < 0.08 && Math.abs(actual.g - expected.g) < 0.08
                && Math.abs(actual.b - expected.b) < 0.08;
        }

        function test_gradientRunsFromTopLeftToBottomRight() {
            const shape = createTemporaryObject(shapeComponent, scene, { fill: ["#ff0000", "#0000ff"] });
            waitForRendering(shape);
            const image = grabImage(shape);
            verify(near(image.pixel(1, 1), Qt.color("#ff0000")), image.pixel(1, 1));
            verify(near(image.pixel(38, 38), Qt.color("#0000ff")), image.pixel(38, 38));
            verify(near(image.pixel(38, 1), image.pixel(1, 38)));   // the other diagonal is even
        }

        function test_strokeSitsInsideTheBorder() {
            const shape = createTemporaryObject(shapeComponent, scene, { stroke: "#00ff00", strokeWidth: 2 });
            waitForRendering(shape);
            const image = grabImage(shape);
            verify(near(image.pixel(0, 20), Qt.color("#00ff00")), image.pixel(0, 20));
            verify(near(image.pixel(5, 20), image.pixel(20, 20)), image.pixel(5, 20));   // background
        }

        function test_dashedStrokeLeavesGaps() {
            const shape = createTemporaryObject(shapeComponent, scene, { stroke: "#00ff00", strokeWidth: 2, dash: [3, 4] });
            waitForRendering(shape);
            const image = grabImage(shape);
            let gaps = 0, dashes = 0;
            for (let x = 8; x < 32; ++x) {
                if (!near(image.pixel(x, 0), Qt.color("#00ff00")))
                    ++gaps;
                else
                    ++dashes;
            }
            verify(gaps > 5 && dashes > 5, gaps + " gaps, " + dashes + " dashes");
        }

        function test_blurSpreadsBeyondTheShape() {
            const shape = createTemporaryObject(shapeComponent, scene, { width: 80, height: 80, radius: -1, fill: "#0000ff", blur: 10 });
            waitForRendering(shape);
            const image = grabImage(shape);
            // The circle itself spans 15..65; its glow reaches into the margin, fading out.
            const background = image.pixel(1, 1), centre = image.pixel(40, 40), edge = image.pixel(40, 12);
            verify(centre.b > centre.r + 0.5, centre);
            verify(edge.r < background.r - 0.05, edge);   // tinted
            verify(edge.r > centre.r + 0.05, edge);       // but lighter than the middle
        }
    }
}
