# Shortcuts for the two commands of the README.
.PHONY: demo test clean
demo:
	sh scripts/run-demo.sh
test:
	sh scripts/run-tests.sh
clean:
	rm -rf build
