import flash.display.Graphics;
import flash.display.Shape;
import flash.display.Sprite;
import flash.text.TextField;

// The card of an interactive model: every item of the model side by side, to scale, the one
// chosen in the list in full colour and the others faded, with what to know of the chosen one.
class ModelCard extends Sprite {
    static inline var ground = 140.0;

    var items:Array<Model.ModelItem> = [];
    var picture:Shape;
    var title:TextField;
    var fact:TextField;

    static function main() {
        flash.Lib.current.addChild(new ModelCard());
    }

    function new() {
        super();
        Ui.backdrop(this, 300, 320, 0xffffff);
        picture = new Shape();
        addChild(picture);
        title = Ui.text("", 18, 0x2f3f5f, 10, 150, 280, true);
        addChild(title);
        fact = Ui.text("Выбери в списке слева, о чём узнать.", 14, 0x333333, 16, 190, 268, true);
        addChild(fact);
        Model.load(function(_, loaded) {
            items = loaded;
            draw(-1);
        });
        Ui.listen(function(message) {
            var index = Model.chosen(message);
            if (index >= 0 && index < items.length) {
                draw(index);
                title.text = items[index].name;
                fact.text = items[index].fact;
            }
        });
    }

    function draw(chosen:Int) {
        var g = picture.graphics;
        g.clear();
        if (items.length == 0)
            return;
        var slot = 280 / items.length;
        for (i in 0...items.length) {
            var item = items[i];
            var alpha = chosen < 0 || i == chosen ? 1.0 : 0.25;
            drawItem(g, item, 10 + slot * (i + 0.5), slot, alpha);
        }
    }

    // One item centred on x in a slot of the given width: a planet is a disc on the middle line,
    // a plant stands on the ground as tall as its size says.
    function drawItem(g:Graphics, item:Model.ModelItem, x:Float, slot:Float, alpha:Float) {
        var height = item.size * 13;
        switch (item.shape) {
            case "planet":
                g.beginFill(item.color, alpha);
                g.drawCircle(x, 75, Math.min(slot / 2 - 2, 3 + item.size * 1.4));
                g.endFill();
            case "tree" | "shrub":
                var trunk = item.shape == "tree" ? height * 0.45 : height * 0.2;
                g.beginFill(0x76502f, alpha);
                g.drawRect(x - 4, ground - trunk, 8, trunk);
                g.endFill();
                g.beginFill(item.color, alpha);
                g.drawEllipse(x - Math.min(slot, height) * 0.4, ground - height, Math.min(slot, height) * 0.8,
                    height - trunk + 6);
                g.endFill();
            case "grass":
                g.lineStyle(3, item.color, alpha);
                for (blade in -2...3) {
                    g.moveTo(x + blade * 5, ground);
                    g.curveTo(x + blade * 7, ground - height * 0.6, x + blade * 9, ground - height);
                }
                g.lineStyle();
            default:
                g.beginFill(item.color, alpha);
                g.drawEllipse(x - slot * 0.35, ground - height, slot * 0.7, height + 4);
                g.endFill();
        }
        if (item.shape != "planet") {
            g.beginFill(0x8a6a48, alpha);
            g.drawRect(x - slot / 2, ground, slot, 4);
            g.endFill();
        }
    }
}
