import flash.display.Sprite;

// One half of a movie pair in one material: each press sends a "send" message, which the
// viewer relays to both movies of the material, the sender included.
class PairMovie extends Sprite {
    var movieName:String;
    var sent = 0;
    var log:flash.text.TextField;

    public function new(name:String, color:Int) {
        super();
        movieName = name;
        graphics.beginFill(color);
        graphics.drawRect(0, 0, 300, 200);
        graphics.endFill();
        addChild(Ui.text("Фильм «" + name + "»", 18, 0x000000, 0, 12, 300, true));
        addChild(Ui.button("Отправить сообщение", 50, 50, 200, 40, 0xffffff, send));
        log = Ui.text("Сообщений ещё не было.", 13, 0x333333, 16, 110, 268);
        addChild(log);
        Ui.listen(receive);
    }

    function send() {
        sent++;
        Ui.send('<flash action="send"><from>' + Ui.escape(movieName) + '</from><number>' + sent + '</number></flash>');
    }

    function receive(message:String) {
        if (Ui.action(message) != "send")
            return;
        var root = Xml.parse(message).firstElement();
        var from = root.elementsNamed("from").next();
        var number = root.elementsNamed("number").next();
        if (from == null || number == null)
            return;
        log.text = "Получено сообщение № " + number.firstChild().nodeValue + " от фильма «" + from.firstChild().nodeValue + "».";
    }
}
