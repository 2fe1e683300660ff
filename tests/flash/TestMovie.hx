import flash.external.ExternalInterface;
import flash.net.URLLoader;
import flash.net.URLRequest;

// The movie of the Flash player tests: reports its FlashVars at start, echoes every message
// that reaches its send2flash callback, and as a test (type "con") saves a result at once.
// With the item "fill" (a colour, 0xRRGGBB) its first frame fills the stage with that colour.
// By its param it also:
//   "script"    calls a function whose name is a piece of script;
//   "returns"   reports what a call to the program gave back ("typeof" of the value);
//   "navigate"  opens the address of its FlashVars item "url" in the target "target" (with the
//               item "post", by POST with that text) and then calls "navigated";
//   "frames"    calls "frame" with the frame's number as each frame enters;
//   any other   loads the file that the param names and reports its text ("loaded") or
//               that it could not be read ("failed").
class TestMovie {
    static function main() {
        var vars = flash.Lib.current.loaderInfo.parameters;
        if (vars.fill != null) {
            flash.Lib.current.graphics.beginFill(Std.parseInt(vars.fill));
            flash.Lib.current.graphics.drawRect(0, 0, 200, 100);
            flash.Lib.current.graphics.endFill();
        }
        ExternalInterface.addCallback("send2flash", function(message:String) {
            ExternalInterface.call("echo", message);
        });
        ExternalInterface.call("started", vars.caption, vars.param, vars.user);
        var param:String = vars.param == null ? "" : vars.param;
        if (param == "script")
            ExternalInterface.call("document.title = 'run', console.log", "x");
        else if (param == "returns")
            ExternalInterface.call("returned", untyped __typeof__(ExternalInterface.call("value")));
        else if (param == "navigate")
            navigate(vars.url, vars.target, vars.post);
        else if (param == "frames")
            countFrames();
        else if (param != "")
            load(param);
        if (vars.type == "con")
            ExternalInterface.call("report", '<shell action="save"><result mark="0.8">ответ 1</result></shell>');
    }

    static function countFrames() {
        var frames = 0;
        flash.Lib.current.addEventListener(flash.events.Event.ENTER_FRAME, function(_) ExternalInterface.call("frame", ++frames));
    }

    static function load(path:String) {
        var loader = new URLLoader();
        loader.addEventListener(flash.events.Event.COMPLETE, function(_) ExternalInterface.call("loaded", loader.data));
        loader.addEventListener(flash.events.IOErrorEvent.IO_ERROR, function(_) ExternalInterface.call("failed"));
        loader.addEventListener(flash.events.SecurityErrorEvent.SECURITY_ERROR, function(_) ExternalInterface.call("failed"));
        loader.load(new URLRequest(path));
    }

    static function navigate(url:String, target:String, post:String) {
        var request = new URLRequest(url);
        if (post != null) {
            request.method = flash.net.URLRequestMethod.POST;
            request.data = new flash.net.URLVariables(post);
        }
        try
            flash.Lib.getURL(request, target)
        catch (e:Dynamic) {}
        ExternalInterface.call("navigated");
    }
}
