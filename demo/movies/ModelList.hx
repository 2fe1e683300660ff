import flash.display.Sprite;

// The list of an interactive model: a button for every item; the chosen one is marked.
class ModelList extends Sprite {
    var buttons:Array<Sprite> = [];

    static function main() {
        flash.Lib.current.addChild(new ModelList());
    }

    function new() {
        super();
        Ui.backdrop(this, 300, 320, 0xf3efe2);
        Model.load(function(heading, items) {
            addChild(Ui.text(heading, 16, 0x2f3f5f, 10, 8, 280, true));
            var rowHeight = Math.min(34, 270 / Math.max(1, items.length));
            for (i in 0...items.length) {
                var button = Ui.button(items[i].name, 40, 44 + i * rowHeight, 220, rowHeight - 4, 0xffffff,
                    function() Model.choose(i));
                buttons.push(button);
                addChild(button);
            }
        });
        Ui.listen(function(message) {
            var index = Model.chosen(message);
            for (i in 0...buttons.length)
                buttons[i].alpha = index < 0 || i == index ? 1.0 : 0.6;
        });
    }
}
