import flash.display.Shape;
import flash.display.Sprite;
import flash.text.TextField;

// The card of an interactive model: the item chosen in the list, drawn with what to know of it.
class ModelCard extends Sprite {
    var items:Array<Model.ModelItem> = [];
    var picture:Shape;
    var title:TextField;
    var fact:TextField;

    static function main() {
        flash.Lib.current.addChild(new ModelCard());
    }

    function new() {
        super();
        graphics.beginFill(0xffffff);
        graphics.drawRect(0, 0, 300, 320);
        graphics.endFill();
        picture = new Shape();
        addChild(picture);
        title = Ui.text("", 18, 0x2f3f5f, 10, 150, 280, true);
        addChild(title);
        fact = Ui.text("Выбери в списке слева, о чём узнать.", 14, 0x333333, 16, 190, 268, true);
        addChild(fact);
        Model.load(function(_, loaded) items = loaded);
        Ui.listen(function(message) {
            var index = Model.chosen(message);
            if (index >= 0 && index < items.length)
                show(items[index]);
        });
    }

    function show(item:Model.ModelItem) {
        var g = picture.graphics;
        g.clear();
        g.beginFill(item.color);
        g.drawCircle(150, 75, 8 + item.size * 6);
        g.endFill();
        title.text = item.name;
        fact.text = item.fact;
    }
}
