import flash.display.Sprite;
import flash.events.MouseEvent;

// The introduction: the course title; a click anywhere ends it (any call closes its dialog).
class Intro extends Sprite {
    static function main() {
        flash.Lib.current.addChild(new Intro());
    }

    function new() {
        super();
        Ui.backdrop(this, 500, 300, 0x1f3f7f);
        addChild(Ui.text("Тальмира", 40, 0xffffff, 0, 80, 500, true));
        addChild(Ui.text("Электронный учебник", 20, 0xdde8ff, 0, 150, 500, true));
        addChild(Ui.text("Щёлкните, чтобы начать", 14, 0xaabbdd, 0, 240, 500, true));
        buttonMode = true;
        addEventListener(MouseEvent.CLICK, function(_) Ui.send("<shell action=\"close\" />"));
    }
}
