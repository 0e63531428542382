#!/usr/bin/perl
# Lists the functions longer than a limit (80 lines unless NUVO_FUNCTION_LINES says otherwise),
# counted from the first line of the signature to the closing brace, longest first, as
# file:line: name (lines). A function's lambdas and local classes count as its lines. Always exits
# 0: a long function is a warning, to be split into named stages when it is next changed.
use strict;
use warnings;

my $limit = $ENV{NUVO_FUNCTION_LINES} // 80;
my @found;

# The text with comments, string and character literals blanked (newlines kept, so that line
# numbers hold).
sub blank_literals {
  my ($text) = @_;
  $text =~ s{
      (//[^\n]*)                              # line comment
    | (/\*.*?\*/)                             # block comment
    | (R"([^(\s]*)\(.*?\)\4")                 # raw string
    | ("(?:[^"\\\n]|\\.)*")                   # string
    | ('(?:[^'\\\n]|\\.)*')                   # character
  }{ my $m = $&; $m =~ s/[^\n]/ /g; $m }gsex;
  # Preprocessor lines hold no braces that matter.
  $text =~ s{^[ \t]*#[^\n]*(?:\\\n[^\n]*)*}{ my $m = $&; $m =~ s/[^\n]/ /g; $m }gme;
  return $text;
}

for my $file (@ARGV) {
  open(my $in, '<', $file) or die "$file: $!";
  local $/;
  my $text = blank_literals(<$in>);
  close $in;

  my $line = 1;
  my @stack;         # per open brace: 'scope' (namespace, class, ...), 'function' or 'block'
  my $start;         # [line, name] of the function whose body is open
  my $head = '';     # the text since the last ; { or } at scope level
  my $head_line;     # the line the head's first word is on
  for my $char (split //, $text) {
    if ($char eq "\n") {
      $line++;
      $head .= ' ' if !@stack || $stack[-1] eq 'scope';
      next;
    }
    my $in_scope = !@stack || $stack[-1] eq 'scope';
    if ($char eq '{') {
      if (!$in_scope) {
        push @stack, 'block';
      } elsif ($head =~ /\b(?:namespace|class|struct|union|enum|extern)\b[^()]*$/
               || $head =~ /\b(?:namespace|class|struct|union|enum)\b[^(]*$/) {
        push @stack, 'scope';
      } elsif ($head =~ /\)[^=;]*$/ && $head !~ /=\s*$/) {
        push @stack, 'function';
        my ($name) = $head =~ /([\w:~]+(?:\s*(?:operator\s*\S+))?)\s*\([^()]*(?:\([^()]*\)[^()]*)*\)[^()]*$/;
        $start = [$head_line // $line, $name // '?'];
      } else {
        push @stack, 'block';  # an initializer at scope level
      }
      $head = '';
      undef $head_line;
      next;
    }
    if ($char eq '}') {
      my $closed = pop @stack // 'scope';
      if ($closed eq 'function' && $start) {
        my $length = $line - $start->[0] + 1;
        push @found, [$length, "$file:$start->[0]: $start->[1] ($length lines)"] if $length > $limit;
        undef $start;
      }
      if (!@stack || $stack[-1] eq 'scope') {
        $head = '';
        undef $head_line;
      }
      next;
    }
    next unless $in_scope;
    if ($char eq ';') {
      $head = '';
      undef $head_line;
      next;
    }
    $head_line //= $line if $char =~ /\S/;
    $head .= $char;
    if ($char eq ':' && $head =~ /^\s*(?:public|private|protected)\s*:$/) {
      $head = '';
      undef $head_line;
    }
  }
}

my @sorted = sort { $b->[0] <=> $a->[0] } @found;
if (@sorted) {
  my $over100 = grep { $_->[0] > 100 } @sorted;
  print "warning: " . scalar(@sorted) . " functions over $limit lines ($over100 over 100); split them into named stages:\n";
  print "  $_->[1]\n" for @sorted;
}
exit 0;
