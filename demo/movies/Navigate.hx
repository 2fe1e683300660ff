import flash.display.Sprite;
import flash.events.Event;
import flash.net.URLLoader;
import flash.net.URLRequest;

// A movie that asks the viewer for another material: "jump" opens it on top of this window,
// "load" replaces this window by it. The action is chosen when the movie is compiled
// (-D action=jump|load); the material id is read from "target.txt" beside the movie.
class Navigate extends Sprite {
    static function main() {
        flash.Lib.current.addChild(new Navigate());
    }

    function new() {
        super();
        var action = haxe.macro.Compiler.getDefine("action");
        var opens = action == "jump";
        graphics.beginFill(0xf3f0e0);
        graphics.drawRect(0, 0, 360, 180);
        graphics.endFill();
        addChild(Ui.text(opens ? "Этот материал открывает другой поверх себя." : "Этот материал заменяется другим.",
            15, 0x000000, 20, 20, 320, true));
        var loader = new URLLoader();
        loader.addEventListener(Event.COMPLETE, function(_) {
            var target = StringTools.trim(Std.string(loader.data));
            addChild(Ui.button(opens ? "Открыть материал" : "Перейти к материалу", 80, 100, 200, 44, 0xffffff,
                function() Ui.send('<shell action="' + action + '">' + Ui.escape(target) + '</shell>')));
        });
        loader.load(new URLRequest("target.txt"));
    }
}
