import flash.display.Sprite;

// The demo test: three questions with clickable answers; the mark and the answers given go to
// the markbook with the "save" message.
class Quiz extends Sprite {
    static var questions:Array<{question:String, answers:Array<String>, right:Int}> = [
        {question: "Какая планета ближе всех к Солнцу?", answers: ["Меркурий", "Венера", "Марс"], right: 0},
        {question: "За какое время Земля делает полный оборот вокруг своей оси?", answers: ["За месяц", "За сутки", "За год"], right: 1},
        {question: "С какой стороны горизонта восходит Солнце?", answers: ["С запада", "С севера", "С востока"], right: 2}
    ];

    var page:Sprite;
    var chosen:Array<Int>;
    var previous:String;

    static function main() {
        flash.Lib.current.addChild(new Quiz());
    }

    function new() {
        super();
        previous = Ui.variable("history");
        Ui.listen(function(message:String) {
            if (Ui.action(message) == "history") {
                var history = Xml.parse(message).firstElement().firstChild();
                previous = history == null ? "" : history.nodeValue;
                if (chosen.length == 0)
                    ask();
            }
        });
        start();
    }

    function start() {
        chosen = [];
        ask();
    }

    function clear() {
        if (page != null)
            removeChild(page);
        page = new Sprite();
        addChild(page);
        var caption = Ui.variable("caption");
        page.addChild(Ui.text(caption == "" ? "Тест" : caption, 20, 0x1f3f7f, 20, 14, 460));
    }

    function ask() {
        clear();
        var number = chosen.length;
        var item = questions[number];
        page.addChild(Ui.text("Вопрос " + (number + 1) + " из " + questions.length, 13, 0x666666, 20, 52, 460));
        page.addChild(Ui.text(item.question, 18, 0x000000, 20, 80, 460));
        for (i in 0...item.answers.length) {
            var answer = i;
            page.addChild(Ui.button(item.answers[i], 20, 140 + i * 52, 300, 40, 0xdde8ff, function() choose(answer)));
        }
        if (previous != "")
            page.addChild(Ui.text("Прошлые ответы: " + previous, 12, 0x666666, 20, 310, 460));
    }

    function choose(answer:Int) {
        chosen.push(answer + 1);
        if (chosen.length < questions.length)
            ask();
        else
            finish();
    }

    function finish() {
        var right = 0;
        for (i in 0...questions.length)
            if (chosen[i] == questions[i].right + 1)
                right++;
        var mark = right == questions.length ? "1.0" : right == 0 ? "0.0" : Std.string(Math.round(right * 100 / questions.length) / 100);
        previous = chosen.join(",");
        Ui.send('<shell action="save"><result mark="' + mark + '">' + Ui.escape(previous) + '</result></shell>');
        clear();
        page.addChild(Ui.text("Верных ответов: " + right + " из " + questions.length, 20, 0x000000, 20, 90, 460));
        page.addChild(Ui.text("Оценка " + mark + " записана в журнал.", 16, 0x2f6f2f, 20, 130, 460));
        page.addChild(Ui.button("Пройти ещё раз", 20, 190, 200, 40, 0xe8f5e0, start));
    }
}
