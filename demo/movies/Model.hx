import flash.events.Event;
import flash.net.URLLoader;
import flash.net.URLRequest;

typedef ModelItem = {name:String, color:Int, size:Float, shape:String, fact:String};

// The contents of an interactive model, read from "model.txt" beside the movie: its heading on
// the first line, then one item a line as "name|colour (hex)|size (1 to 10)|shape|what to know",
// the shape one of "planet", "tree", "shrub", "grass" and "moss".
// Both movies of the model read it: the list sends the number of the chosen item with a "send"
// message, which the viewer hands to both, and the card shows that item.
class Model {
    public static function load(done:String->Array<ModelItem>->Void) {
        var loader = new URLLoader();
        loader.addEventListener(Event.COMPLETE, function(_) {
            var lines = StringTools.replace(Std.string(loader.data), "\r", "").split("\n");
            var items = [];
            for (line in lines.slice(1)) {
                var fields = line.split("|");
                if (fields.length == 5)
                    items.push({name: fields[0], color: Std.parseInt("0x" + fields[1]), size: Std.parseFloat(fields[2]),
                        shape: fields[3], fact: fields[4]});
            }
            done(lines[0], items);
        });
        loader.load(new URLRequest("model.txt"));
    }

    public static function choose(index:Int) {
        Ui.send('<flash action="send"><item>' + index + '</item></flash>');
    }

    // The item number of a "send" message, or -1.
    public static function chosen(message:String):Int {
        if (Ui.action(message) != "send")
            return -1;
        var item = Xml.parse(message).firstElement().elementsNamed("item").next();
        if (item == null || item.firstChild() == null)
            return -1;
        var index = Std.parseInt(item.firstChild().nodeValue);
        return index == null ? -1 : index;
    }
}
