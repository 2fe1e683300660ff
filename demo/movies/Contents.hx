import flash.display.Sprite;
import flash.events.Event;

// The decoration of the contents window: an open book whose pages turn slowly.
class Contents extends Sprite {
    var page:Sprite;
    var phase = 0.0;

    static function main() {
        flash.Lib.current.addChild(new Contents());
    }

    function new() {
        super();
        addChild(Ui.text("Оглавление", 22, 0x1f3f7f, 0, 20, 260, true));
        var book = new Sprite();
        book.graphics.lineStyle(2, 0x7a5a30);
        book.graphics.beginFill(0xfff8e8);
        book.graphics.drawRect(-100, 0, 100, 130);
        book.graphics.drawRect(0, 0, 100, 130);
        book.graphics.endFill();
        for (i in 0...6) {
            book.graphics.moveTo(-88, 20 + i * 18);
            book.graphics.lineTo(-12, 20 + i * 18);
            book.graphics.moveTo(12, 20 + i * 18);
            book.graphics.lineTo(88, 20 + i * 18);
        }
        book.x = 130;
        book.y = 110;
        addChild(book);
        page = new Sprite();
        page.graphics.lineStyle(2, 0x7a5a30);
        page.graphics.beginFill(0xfffdf6);
        page.graphics.drawRect(0, 0, 100, 130);
        page.graphics.endFill();
        page.x = 130;
        page.y = 110;
        addChild(page);
        addChild(Ui.text("Выберите главу двойным щелчком", 13, 0x555555, 0, 270, 260, true));
        addEventListener(Event.ENTER_FRAME, turn);
    }

    function turn(_) {
        phase += 0.02;
        page.scaleX = Math.cos(phase);
    }
}
