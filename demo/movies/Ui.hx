import flash.display.Sprite;
import flash.display.StageAlign;
import flash.display.StageScaleMode;
import flash.events.Event;
import flash.events.MouseEvent;
import flash.geom.Rectangle;
import flash.external.ExternalInterface;
import flash.text.TextField;
import flash.text.TextFieldAutoSize;
import flash.text.TextFormat;
import flash.text.TextFormatAlign;

// The player has no fonts of its own: every text is drawn with this embedded font.
@:font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    " !\"#%&'()*+,-./0-9:;<=>?@A-Z[]_a-z«»×–—…№ЁА-Яа-яё")
class UiFont extends flash.text.Font {}

// What every demo movie shares: texts, buttons and the messages to and from the viewer.
class Ui {
    static var fontName:String;

    public static function font():String {
        if (fontName == null) {
            flash.text.Font.registerFont(UiFont);
            fontName = new UiFont().fontName;
        }
        return fontName;
    }

    public static function text(content:String, size:Int, color:Int, x:Float, y:Float, width:Float,
            centred:Bool = false):TextField {
        var field = new TextField();
        field.embedFonts = true;
        field.selectable = false;
        field.multiline = true;
        field.wordWrap = true;
        field.width = width;
        field.autoSize = centred ? TextFieldAutoSize.CENTER : TextFieldAutoSize.LEFT;
        var format = new TextFormat(font(), size, color);
        if (centred)
            format.align = TextFormatAlign.CENTER;
        field.defaultTextFormat = format;
        field.text = content;
        field.x = x;
        field.y = y;
        return field;
    }

    public static function button(label:String, x:Float, y:Float, width:Float, height:Float, color:Int,
            onClick:Void->Void):Sprite {
        var button = new Sprite();
        button.graphics.lineStyle(1, 0x555555);
        button.graphics.beginFill(color);
        button.graphics.drawRoundRect(0, 0, width, height, 12, 12);
        button.graphics.endFill();
        var caption = text(label, 14, 0x222222, 0, 0, width, true);
        caption.y = (height - caption.height) / 2;
        button.addChild(caption);
        button.x = x;
        button.y = y;
        button.buttonMode = true;
        button.mouseChildren = false;
        button.addEventListener(MouseEvent.CLICK, function(_) onClick());
        return button;
    }

    // Lays a scene drawn for width×height out on the stage at the size the player gives it: as large
    // as it fits whole, centred, and again whenever the stage changes size. Tells `shown` which
    // part of the scene's coordinates the stage shows, so that its backdrop can reach the edges.
    public static function fit(scene:Sprite, width:Float, height:Float, shown:Rectangle->Void) {
        var stage = flash.Lib.current.stage;
        stage.scaleMode = StageScaleMode.NO_SCALE;
        stage.align = StageAlign.TOP_LEFT;
        function layout(_) {
            if (stage.stageWidth <= 0 || stage.stageHeight <= 0)
                return;
            var scale = Math.min(stage.stageWidth / width, stage.stageHeight / height);
            scene.scaleX = scene.scaleY = scale;
            scene.x = (stage.stageWidth - width * scale) / 2;
            scene.y = (stage.stageHeight - height * scale) / 2;
            shown(new Rectangle(-scene.x / scale, -scene.y / scale, stage.stageWidth / scale,
                stage.stageHeight / scale));
        }
        stage.addEventListener(Event.RESIZE, layout);
        layout(null);
    }

    // Fits a scene as `fit` does, its backdrop of one colour filling the whole stage.
    public static function backdrop(scene:Sprite, width:Float, height:Float, color:Int) {
        fit(scene, width, height, function(area) {
            scene.graphics.clear();
            scene.graphics.beginFill(color);
            scene.graphics.drawRect(area.x, area.y, area.width, area.height);
            scene.graphics.endFill();
        });
    }

    // A start variable (FlashVars), or the empty text.
    public static function variable(name:String):String {
        var value:Dynamic = Reflect.field(flash.Lib.current.loaderInfo.parameters, name);
        return value == null ? "" : Std.string(value);
    }

    // Hands one message to the viewer.
    public static function send(message:String):Void {
        if (ExternalInterface.available)
            ExternalInterface.call("sendToShell", message);
    }

    // Receives the viewer's messages ("send2flash").
    public static function listen(handler:String->Void):Void {
        if (ExternalInterface.available)
            ExternalInterface.addCallback("send2flash", handler);
    }

    public static function escape(content:String):String {
        return StringTools.htmlEscape(content, true);
    }

    // The action of a "flash" message to the movie, or the empty text.
    public static function action(message:String):String {
        try {
            return Xml.parse(message).firstElement().get("action");
        } catch (e:Dynamic) {
            return "";
        }
    }
}
