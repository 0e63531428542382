#!/usr/bin/perl
# The member-naming rule: a data member that is not public is marked as a member, by a trailing
# underscore (our own names: `count_`) or by the m_ prefix (the names the screens give their
# members: `m_curItem`). Public members of plain structs are fields and keep plain names.
#
# Reads the headers and sources named on the command line; prints each offending declaration as
# file:line: text and exits 1 when there is one. A heuristic over the text (no parser): inside a
# class or struct body, after `private:` or `protected:` (or at the top of a class), a line of the
# form `Type name;`, `Type name = ...;` or `Type name{...};` declares a data member.
use strict;
use warnings;

my $bad = 0;
for my $file (@ARGV) {
  open(my $in, '<', $file) or die "$file: $!";
  my @stack;        # one entry per open brace: [kind, access]
  my $pending;      # the kind of the next brace: 'class', 'struct' or undef
  my $line = 0;
  my $parens = 0;   # parentheses left open by earlier lines (a declaration over several lines)
  while (my $text = <$in>) {
    $line++;
    my $code = $text;
    $code =~ s{//.*$}{};
    $code =~ s{"(?:\\.|[^"\\])*"}{""}g;
    if ($code =~ /^\s*(?:template\s*<.*>\s*)?(class|struct)\s+\w[\w:]*(?:\s+final)?\s*(?::[^;{]*)?(\{|$)/ &&
        $code !~ /;\s*$/) {
      $pending = $1;
    }
    if (@stack && $stack[-1][0] =~ /^(class|struct)$/ && $parens == 0) {
      if ($code =~ /^\s*(public|private|protected)\s*:/) {
        $stack[-1][1] = $1;
      } elsif ($stack[-1][1] ne 'public' &&
               $code =~ /^\s*(?:static\s+)?(?:mutable\s+)?(?:const\s+)?[\w:<>,\s\*&]+?[\s\*&>]+(\w+)\s*(?:=[^=;]*|\{[^}]*\})?;\s*$/ &&
               $code !~ /^\s*(?:using|typedef|friend|return|enum|static\s+constexpr|static\s+inline|constexpr|inline\s+static)\b/ &&
               $code !~ /^\s*(?:class|struct)\s+\w+\s*;/ &&
               $code !~ /\(/) {
        my $name = $1;
        unless ($name =~ /_$/ || $name =~ /^m_/ || $name =~ /^k[A-Z]/) {
          print "$file:$line: $text";
          $bad = 1;
        }
      }
    }
    for my $ch (split //, $code) {
      if ($ch eq '(') {
        $parens++;
      } elsif ($ch eq ')') {
        $parens-- if $parens > 0;
      } elsif ($ch eq '{') {
        my $kind = $pending // 'block';
        push @stack, [$kind, $kind eq 'class' ? 'private' : 'public'];
        $pending = undef;
      } elsif ($ch eq '}') {
        pop @stack;
      }
    }
  }
  close $in;
}
exit $bad;
