import flash.display.Sprite;
import flash.events.Event;
import flash.net.URLLoader;
import flash.net.URLRequest;

// A trainer: one task with a few answers; the right answer opens the next material of the
// course. "jump" opens it on top of this window, "load" puts it in this window's place; the
// action is chosen when the movie is compiled (-D action=jump|load). The task is read from
// "trainer.txt" beside the movie: the question, the answers joined by "|", the number of the
// right one (from 0), the next material's id and its title, a line each.
class Navigate extends Sprite {
    var action:String;
    var verdict:flash.text.TextField;
    var next:Sprite;

    static function main() {
        flash.Lib.current.addChild(new Navigate());
    }

    function new() {
        super();
        action = haxe.macro.Compiler.getDefine("action");
        Ui.backdrop(this, 480, 300, 0xf3f0e0);
        var loader = new URLLoader();
        loader.addEventListener(Event.COMPLETE, function(_) {
            var lines = StringTools.replace(Std.string(loader.data), "\r", "").split("\n");
            if (lines.length >= 5)
                ask(lines[0], lines[1].split("|"), Std.parseInt(lines[2]), StringTools.trim(lines[3]), lines[4]);
        });
        loader.load(new URLRequest("trainer.txt"));
    }

    function ask(question:String, answers:Array<String>, right:Null<Int>, target:String, title:String) {
        addChild(Ui.text(question, 16, 0x1f3040, 20, 16, 440, true));
        for (i in 0...answers.length)
            addChild(Ui.button(answers[i], 20 + i * 150, 120, 140, 40, 0xffffff, function() answer(i == right, target, title)));
        verdict = Ui.text("", 15, 0x1f3040, 20, 180, 440, true);
        addChild(verdict);
    }

    function answer(correct:Bool, target:String, title:String) {
        verdict.text = correct ? "Верно! Можно идти дальше." : "Не совсем так. Подумай и попробуй ещё раз.";
        verdict.textColor = correct ? 0x2d7a2d : 0xa03020;
        if (!correct || next != null)
            return;
        next = Ui.button("Дальше: " + title, 60, 220, 360, 44, 0xe4f2e4,
            function() Ui.send('<shell action="' + action + '">' + Ui.escape(target) + '</shell>'));
        addChild(next);
    }
}
