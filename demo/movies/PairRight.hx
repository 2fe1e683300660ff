class PairRight {
    static function main() {
        flash.Lib.current.addChild(new PairMovie("Юг", 0xffe8d0));
    }
}
