import flash.display.Sprite;
import flash.events.Event;
import flash.events.IOErrorEvent;
import flash.events.SecurityErrorEvent;
import flash.net.URLLoader;
import flash.net.URLRequest;

typedef Question = {text:String, answers:Array<String>, right:Int};

// The demo test. Its questions come from the file that its FlashVars item "param" names, the
// data file of its own material:
//   <quiz>
//     <question text="Вопрос?"><answer>ответ</answer><answer right="true">верный ответ</answer></question>
//   </quiz>
// The pupil answers them one by one; the mark and the numbers of the answers chosen go to the
// markbook with the "save" message. Those numbers come back as the history, which is shown as
// the answers they stand for.
class Quiz extends Sprite {
    var questions:Array<Question>;
    var page:Sprite;
    var chosen:Array<Int> = [];
    var previous:Array<Int> = [];
    var finished = false;

    static function main() {
        flash.Lib.current.addChild(new Quiz());
    }

    function new() {
        super();
        previous = answersOf(Ui.variable("history"));
        Ui.listen(function(message:String) {
            if (Ui.action(message) != "history")
                return;
            var history = Xml.parse(message).firstElement().firstChild();
            previous = answersOf(history == null ? "" : history.nodeValue);
            if (questions != null && chosen.length == 0 && !finished)
                welcome();
        });
        clear();
        load(Ui.variable("param"));
    }

    function load(path:String) {
        if (path == "") {
            fail();
            return;
        }
        var loader = new URLLoader();
        loader.addEventListener(Event.COMPLETE, function(_) {
            questions = questionsOf(Std.string(loader.data));
            if (questions == null)
                fail();
            else
                welcome();
        });
        loader.addEventListener(IOErrorEvent.IO_ERROR, function(_) fail());
        loader.addEventListener(SecurityErrorEvent.SECURITY_ERROR, function(_) fail());
        loader.load(new URLRequest(path));
    }

    // The questions of the file, or null when it holds none or a question without a right answer.
    static function questionsOf(text:String):Array<Question> {
        var root:Xml;
        try {
            root = Xml.parse(text).firstElement();
        } catch (e:Dynamic) {
            return null;
        }
        if (root == null || root.nodeName != "quiz")
            return null;
        var list:Array<Question> = [];
        for (element in root.elementsNamed("question")) {
            var question:Question = {text: element.get("text"), answers: [], right: -1};
            for (answer in element.elementsNamed("answer")) {
                if (answer.get("right") == "true")
                    question.right = question.answers.length;
                question.answers.push(textOf(answer));
            }
            if (question.text == null || question.right < 0)
                return null;
            list.push(question);
        }
        return list.length == 0 ? null : list;
    }

    static function textOf(element:Xml):String {
        var text = "";
        for (child in element)
            if (child.nodeType == Xml.PCData || child.nodeType == Xml.CData)
                text += child.nodeValue;
        return StringTools.trim(text);
    }

    // The answer numbers (from 1) of a history, or none when they do not fit the questions
    // (they are checked once the questions are read).
    static function answersOf(history:String):Array<Int> {
        var answers = [];
        if (StringTools.trim(history) == "")
            return answers;
        for (part in history.split(",")) {
            var number = Std.parseInt(StringTools.trim(part));
            if (number == null)
                return [];
            answers.push(number);
        }
        return answers;
    }

    function fits(answers:Array<Int>):Bool {
        if (answers.length != questions.length)
            return false;
        for (i in 0...answers.length)
            if (answers[i] < 1 || answers[i] > questions[i].answers.length)
                return false;
        return true;
    }

    function rightCount(answers:Array<Int>):Int {
        var right = 0;
        for (i in 0...questions.length)
            if (answers[i] == questions[i].right + 1)
                right++;
        return right;
    }

    function clear() {
        if (page != null)
            removeChild(page);
        page = new Sprite();
        addChild(page);
        var caption = Ui.variable("caption");
        page.addChild(Ui.text(caption == "" ? "Тест" : caption, 20, 0x1f3f7f, 20, 14, 460));
    }

    // Adds a text below the last one and returns where the next may start.
    function line(content:String, size:Int, color:Int, y:Float):Float {
        var field = Ui.text(content, size, color, 20, y, 460);
        page.addChild(field);
        return y + field.height;
    }

    function fail() {
        clear();
        line("Не удалось открыть вопросы этого теста. Сообщи об этом учителю.", 16, 0x9f2f2f, 70);
    }

    // The start: the earlier answers, when the pupil has taken the test before, else the first question.
    function welcome() {
        if (!fits(previous)) {
            start();
            return;
        }
        clear();
        var y = line("В прошлый раз верных ответов: " + rightCount(previous) + " из " + questions.length, 18, 0x000000, 56);
        y = review(previous, y + 8);
        page.addChild(Ui.button("Пройти тест ещё раз", 20, y + 12, 220, 40, 0xe8f5e0, start));
    }

    function start() {
        chosen = [];
        finished = false;
        ask();
    }

    function ask() {
        clear();
        var number = chosen.length;
        var item = questions[number];
        line("Вопрос " + (number + 1) + " из " + questions.length, 13, 0x666666, 52);
        var y = line(item.text, 18, 0x000000, 76) + 14;
        for (i in 0...item.answers.length) {
            var answer = i;
            page.addChild(Ui.button(item.answers[i], 20, y, 300, 40, 0xdde8ff, function() choose(answer)));
            y += 50;
        }
    }

    function choose(answer:Int) {
        chosen.push(answer + 1);
        if (chosen.length < questions.length)
            ask();
        else
            finish();
    }

    function finish() {
        var right = rightCount(chosen);
        var mark = right == questions.length ? "1.0" : right == 0 ? "0.0" : Std.string(Math.round(right * 100 / questions.length) / 100);
        Ui.send('<shell action="save"><result mark="' + mark + '">' + chosen.join(",") + '</result></shell>');
        previous = chosen;
        finished = true;
        clear();
        var y = line("Верных ответов: " + right + " из " + questions.length, 20, 0x000000, 52);
        y = review(chosen, y + 8);
        y = line("Результат записан в журнал.", 14, 0x2f6f2f, y + 4);
        page.addChild(Ui.button("Пройти ещё раз", 20, y + 10, 200, 40, 0xe8f5e0, start));
    }

    // Each question with the answer given and whether it was right.
    function review(answers:Array<Int>, y:Float):Float {
        for (i in 0...questions.length) {
            var question = questions[i];
            var given = question.answers[answers[i] - 1];
            y = line((i + 1) + ". " + question.text, 12, 0x555555, y);
            if (answers[i] == question.right + 1)
                y = line("Твой ответ: " + given + " — верно", 13, 0x2f6f2f, y);
            else
                y = line("Твой ответ: " + given + " — неверно, верный ответ: " + question.answers[question.right], 13, 0x9f2f2f, y);
            y += 4;
        }
        return y;
    }
}
