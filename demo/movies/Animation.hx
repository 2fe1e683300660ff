import flash.display.Sprite;
import flash.events.Event;

// The demo animation: a planet with its moon going round a star.
class Animation extends Sprite {
    var planet:Sprite;
    var moon:Sprite;
    var angle = 0.0;

    static function main() {
        flash.Lib.current.addChild(new Animation());
    }

    function new() {
        super();
        graphics.beginFill(0x0b1630);
        graphics.drawRect(0, 0, 400, 300);
        graphics.endFill();
        graphics.lineStyle(1, 0x44557a);
        graphics.drawEllipse(60, 80, 280, 160);
        var star = new Sprite();
        star.graphics.beginFill(0xffcc33);
        star.graphics.drawCircle(0, 0, 26);
        star.graphics.endFill();
        star.x = 200;
        star.y = 160;
        addChild(star);
        planet = new Sprite();
        planet.graphics.beginFill(0x3f8fff);
        planet.graphics.drawCircle(0, 0, 11);
        planet.graphics.endFill();
        addChild(planet);
        moon = new Sprite();
        moon.graphics.beginFill(0xcccccc);
        moon.graphics.drawCircle(0, 0, 4);
        moon.graphics.endFill();
        addChild(moon);
        addChild(Ui.text("Движение планеты вокруг звезды", 16, 0xffffff, 0, 12, 400, true));
        addEventListener(Event.ENTER_FRAME, step);
        step(null);
    }

    function step(_) {
        angle += 0.03;
        planet.x = 200 + 140 * Math.cos(angle);
        planet.y = 160 + 80 * Math.sin(angle);
        moon.x = planet.x + 22 * Math.cos(angle * 5);
        moon.y = planet.y + 22 * Math.sin(angle * 5);
    }
}
