import flash.external.ExternalInterface;

// The movie of the Flash player tests: reports its FlashVars at start, echoes every message
// that reaches its send2flash callback, as a test (type "con") saves a result at once, and with
// the param "beside" reports the text of the file "beside.txt" loaded from its own folder, and
// with the param "script" calls a function whose name is a piece of script.
class TestMovie {
    static function main() {
        var vars = flash.Lib.current.loaderInfo.parameters;
        ExternalInterface.addCallback("send2flash", function(message:String) {
            ExternalInterface.call("echo", message);
        });
        ExternalInterface.call("started", vars.caption, vars.param, vars.user);
        if (vars.param == "beside") {
            var loader = new flash.net.URLLoader();
            loader.addEventListener(flash.events.Event.COMPLETE, function(_) ExternalInterface.call("beside", loader.data));
            loader.load(new flash.net.URLRequest("beside.txt"));
        }
        if (vars.param == "script")
            ExternalInterface.call("document.title = 'run', console.log", "x");
        if (vars.type == "con")
            ExternalInterface.call("report", '<shell action="save"><result mark="0.8">ответ 1</result></shell>');
    }
}
