import flash.display.Graphics;
import flash.display.Shape;
import flash.display.Sprite;
import flash.events.Event;
import flash.geom.Rectangle;

// The demo animations. The scene is chosen when the movie is compiled (-D scene=...): the Earth
// turning about its axis, a cloud being born, a sprout growing, birds flying south, the water
// cycle, who lives where, and the rare plants of the "Red Book".
class Animation extends Sprite {
    static inline var W = 400;
    static inline var H = 300;

    var layer:Shape;
    var frame = 0;
    var title:flash.text.TextField;
    var scene:String;
    // The part of the scene's coordinates the stage shows; its sky and ground reach its edges.
    var shown = new Rectangle(0, 0, W, H);

    static function main() {
        flash.Lib.current.addChild(new Animation());
    }

    function new() {
        super();
        scene = haxe.macro.Compiler.getDefine("scene");
        layer = new Shape();
        addChild(layer);
        title = Ui.text(caption(), 16, scene == "earth" || scene == "birds" ? 0xffffff : 0x1f3040, 0, 8, W, true);
        addChild(title);
        if (scene == "redbook")
            addChild(Ui.text("Красная книга", 16, 0xffe6c8, 40, 60, 140, true));
        Ui.fit(this, W, H, function(area) shown = area);
        addEventListener(Event.ENTER_FRAME, step);
        step(null);
    }

    function caption():String {
        return switch (scene) {
            case "earth": "Земля делает один оборот за сутки";
            case "clouds": "Пар поднимается и собирается в облако";
            case "sprout": "Из семени растут корешок и росток";
            case "birds": "Осенью птицы улетают на юг";
            case "cycle": "Вода испаряется и возвращается дождём";
            case "habitats": "Кто живёт в лесу, в воде и на лугу";
            default: "Красная книга: эти растения нужно беречь";
        }
    }

    function step(_) {
        frame++;
        var g = layer.graphics;
        g.clear();
        switch (scene) {
            case "earth": earth(g);
            case "clouds": clouds(g);
            case "sprout": sprout(g);
            case "birds": birds(g);
            case "cycle": cycle(g);
            case "habitats": habitats(g);
            default: redBook(g);
        }
    }

    static function box(g:Graphics, color:Int, x:Float, y:Float, w:Float, h:Float) {
        g.lineStyle();
        g.beginFill(color);
        g.drawRect(x, y, w, h);
        g.endFill();
    }

    // A band across everything shown, from y to y + h; at the scene's top or bottom edge it goes
    // on to the edge of the stage.
    function band(g:Graphics, color:Int, y:Float, h:Float) {
        var top = y <= 0 ? shown.top : y;
        var bottom = y + h >= H ? shown.bottom : y + h;
        box(g, color, shown.left, top, shown.width, bottom - top);
    }

    static function circle(g:Graphics, color:Int, x:Float, y:Float, r:Float, alpha:Float = 1.0) {
        g.lineStyle();
        g.beginFill(color, alpha);
        g.drawCircle(x, y, r);
        g.endFill();
    }

    static function cloud(g:Graphics, x:Float, y:Float, size:Float, color:Int = 0xffffff) {
        circle(g, color, x - size * 0.3, y, size * 0.25);
        circle(g, color, x, y - size * 0.12, size * 0.3);
        circle(g, color, x + size * 0.3, y, size * 0.22);
        box(g, color, x - size * 0.3, y, size * 0.6, size * 0.2);
    }

    function earth(g:Graphics) {
        band(g, 0x0b1630, 0, H);
        var cx = 200.0, cy = 165.0, r = 100.0;
        circle(g, 0x3a78c8, cx, cy, r);
        // Continents slide from west to east across the disc and come round again.
        var shift = (frame * 1.2) % (4 * r);
        for (k in 0...3) {
            var x = cx - 2 * r + ((shift + k * 1.4 * r) % (4 * r));
            if (x > cx - r * 0.85 && x < cx + r * 0.85) {
                var squeeze = Math.sqrt(1 - Math.pow((x - cx) / r, 2));
                g.beginFill(0x5fa55a);
                g.drawEllipse(x - 30 * squeeze, cy - 40 + k * 25, 60 * squeeze, 50);
                g.endFill();
            }
        }
        // The night side, turned away from the Sun on the right.
        g.lineStyle();
        g.beginFill(0x000814, 0.55);
        g.moveTo(cx, cy - r);
        for (k in 1...33) {
            var a = -Math.PI / 2 - k * Math.PI / 32;
            g.lineTo(cx + r * Math.cos(a), cy + r * Math.sin(a));
        }
        g.lineTo(cx, cy - r);
        g.endFill();
        g.lineStyle(3, 0xd04030);
        g.moveTo(cx - 50, cy + 125);
        g.lineTo(cx + 50, cy - 125);
        circle(g, 0xffcc33, 372, 165, 22);
    }

    function clouds(g:Graphics) {
        band(g, 0xbfe0f5, 0, H);
        circle(g, 0xffcc33, 350, 60, 26);
        band(g, 0x4a8fd0, 240, 60);
        var size = 60 + (frame % 300) * 0.35;
        for (k in 0...8) {
            var t = ((frame + k * 25) % 200) / 200;
            circle(g, 0xffffff, 60 + k * 40 + Math.sin(t * 6 + k) * 8, 240 - t * 100, 4, 1 - t * 0.5);
        }
        cloud(g, 200, 130, size);
    }

    function sprout(g:Graphics) {
        band(g, 0xd8eef8, 0, H);
        band(g, 0x8b6238, 180, 120);
        var t = (frame % 360) / 360;
        g.lineStyle();
        g.beginFill(0x9a6a30);
        g.drawEllipse(188, 215, 24, 14);
        g.endFill();
        var root = Math.min(t * 3, 1) * 50;
        g.lineStyle(3, 0xefe6c8);
        g.moveTo(200, 226);
        g.lineTo(198, 226 + root);
        var stem = Math.max(0, Math.min((t - 0.3) * 2, 1)) * 130;
        if (stem > 0) {
            g.lineStyle(5, 0x4f9a40);
            g.moveTo(200, 215);
            g.lineTo(200, 215 - stem);
            g.lineStyle();
            g.beginFill(0x6cc050);
            g.drawEllipse(200 - stem * 0.3, 205 - stem, stem * 0.3, stem * 0.1);
            g.drawEllipse(200, 205 - stem, stem * 0.3, stem * 0.1);
            g.endFill();
        }
    }

    function birds(g:Graphics) {
        band(g, 0x6fa8d8, 0, H);
        band(g, 0xc8a860, 240, 60);
        var x = (frame * 1.5) % (W + 200) - 100;
        for (k in 0...7) {
            var rank = Std.int((k + 1) / 2);
            var side = k % 2 == 0 ? -1 : 1;
            var bx = x - rank * 22;
            var by = 140 + side * rank * 14;
            var flap = Math.sin(frame * 0.3 + k) * 6;
            g.lineStyle(2, 0x1a1a1a);
            g.moveTo(bx - 12, by - flap);
            g.curveTo(bx - 5, by - 6, bx, by);
            g.curveTo(bx + 5, by - 6, bx + 12, by - flap);
        }
        g.lineStyle(4, 0xd04030);
        g.moveTo(300, 270);
        g.lineTo(380, 270);
        g.lineTo(368, 262);
        g.moveTo(380, 270);
        g.lineTo(368, 278);
    }

    function cycle(g:Graphics) {
        band(g, 0xc8e4f6, 0, H);
        circle(g, 0xffcc33, 50, 60, 24);
        box(g, 0x3f86cc, shown.left, 230, 200 - shown.left, shown.bottom - 230);
        g.beginFill(0x6f9a50);
        g.moveTo(160, shown.bottom);
        g.lineTo(160, 300);
        g.curveTo(300, 80, 400, 150);
        g.lineTo(shown.right, 150);
        g.lineTo(shown.right, shown.bottom);
        g.endFill();
        var cloudX = 120 + (frame % 240) * 0.6;
        cloud(g, cloudX, 70, 80, 0xf4f6fa);
        for (k in 0...6) {
            var t = ((frame + k * 30) % 120) / 120;
            circle(g, 0xffffff, 40 + k * 25, 225 - t * 130, 3, 1 - t);
        }
        if (cloudX > 220) {
            for (k in 0...6) {
                var t = ((frame + k * 11) % 40) / 40;
                g.lineStyle(2, 0x3f6fcc);
                g.moveTo(cloudX - 30 + k * 12, 95 + t * 60);
                g.lineTo(cloudX - 33 + k * 12, 103 + t * 60);
            }
        }
        g.lineStyle(6, 0x3f86cc);
        g.moveTo(330, 140);
        g.curveTo(260, 220, 190, 240);
        for (k in 0...4) {
            var t = ((frame + k * 20) % 80) / 80;
            circle(g, 0xffffff, 330 - t * 140, 140 + t * 100, 2.5);
        }
    }

    function habitats(g:Graphics) {
        band(g, 0xcfe8f4, 0, H);
        band(g, 0x7fb060, 220, 80);
        box(g, 0x4a8fd0, 140, 200, 120, shown.bottom - 200);
        g.lineStyle();
        g.beginFill(0x2f6e40);
        g.moveTo(30, 220);
        g.lineTo(65, 80);
        g.lineTo(100, 220);
        g.endFill();
        var bird = frame * 0.04;
        circle(g, 0xc85438, 65 + Math.cos(bird) * 45, 110 + Math.sin(bird) * 20, 8);
        var fish = (frame * 1.2) % 140;
        g.beginFill(0xf0a040);
        g.drawEllipse(130 + fish, 250, 26, 12);
        g.endFill();
        for (k in 0...4) {
            var sway = Math.sin(frame * 0.05 + k) * 4;
            g.lineStyle(3, 0x4f9a40);
            g.moveTo(290 + k * 25, 260);
            g.lineTo(290 + k * 25 + sway, 215);
            circle(g, k % 2 == 0 ? 0xf0d040 : 0x9a70dc, 290 + k * 25 + sway, 210, 7);
        }
        var hop = Math.abs(Math.sin(frame * 0.08)) * 20;
        circle(g, 0x9a7a5a, 330, 250 - hop, 10);
    }

    function redBook(g:Graphics) {
        var flowers = [0xd04a80, 0xf0f0f0, 0x9a70dc];
        band(g, 0xf4ece0, 0, H);
        g.lineStyle(3, 0x801818);
        g.beginFill(0xbe2828);
        g.drawRoundRect(40, 40, 140, 220, 10, 10);
        g.endFill();
        var which = Std.int(frame / 120) % flowers.length;
        var grow = Math.min((frame % 120) / 40, 1);
        g.lineStyle(4, 0x4f9a40);
        g.moveTo(290, 270);
        g.lineTo(290, 270 - 120 * grow);
        for (k in 0...6) {
            var a = k * Math.PI / 3;
            circle(g, flowers[which], 290 + Math.cos(a) * 22 * grow, 150 + 120 * (1 - grow) + Math.sin(a) * 22 * grow,
                14 * grow);
        }
        circle(g, 0xf0c040, 290, 150 + 120 * (1 - grow), 9 * grow);
        var names = ["Венерин башмачок", "Ландыш", "Сон-трава"];
        if (names[which] != shownName) {
            shownName = names[which];
            if (nameField != null)
                removeChild(nameField);
            nameField = Ui.text(shownName, 16, 0x3a2616, 200, 275, 190, true);
            addChild(nameField);
        }
    }

    var shownName:String;
    var nameField:flash.text.TextField;
}
